#pragma once
// The XDG base folders of the player: a variable such as XDG_DATA_HOME when it names an
// absolute folder, else the usual place under HOME. A relative value is ignored, as the XDG
// rules say.
#include <filesystem>
#include <string_view>

namespace engine::Platform {

// `variable` when set to an absolute path, else HOME / `underHome`; empty when neither is an
// absolute path.
std::filesystem::path xdgFolder(const char* variable, std::string_view underHome);

inline std::filesystem::path xdgDataHome() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }
inline std::filesystem::path xdgConfigHome() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }
inline std::filesystem::path xdgCacheHome() { return xdgFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace engine::Platform
