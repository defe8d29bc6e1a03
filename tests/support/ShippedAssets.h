#pragma once
// The game's assets folder in the source tree, for tests that read it outside a run of the game.
#include <filesystem>

namespace testing_support {

inline std::filesystem::path shippedAssets() { return std::filesystem::path(TARVELO_SOURCE_DIR) / "assets"; }

}  // namespace testing_support
