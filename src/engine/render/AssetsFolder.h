#pragma once
// Where the game's assets are: the folder named by the TARVELO_ASSETS environment variable, or
// else the repository's assets folder (a development build runs from its build tree).
#include <filesystem>

namespace engine {

std::filesystem::path assetsFolder();

}  // namespace engine
