#pragma once
// A path as it stands in a message, between quote marks, so that spaces and an empty path show.
#include <filesystem>
#include <string>

namespace engine {

inline std::string quoted(const std::filesystem::path& path, char mark = '"') {
  return mark + path.string() + mark;
}

}  // namespace engine
