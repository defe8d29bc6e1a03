/*
 * Picks the assets folder afresh on each call; a variable set but empty counts as unset.
 */
#include "engine/render/AssetsFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path assetsFolder() {
  if (const char* chosen = std::getenv("TARVELO_ASSETS"); chosen && *chosen) return chosen;
  return std::filesystem::path(TARVELO_SOURCE_DIR) / "assets";
}

}  // namespace engine
