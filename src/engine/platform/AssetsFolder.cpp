/*
 * Finds the folder a run reads its assets from, and keeps the one the application settles on.
 * `findAssets` tries the override alone when it is set, else the candidates derived from the
 * program's folder in order, and takes the first in which `fault` finds nothing wrong. What is
 * wrong with each rejected folder is gathered into the one error line.
 */
#include "engine/platform/AssetsFolder.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/core/Quoted.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr const char* kBuildTreeLink = "assets";

std::filesystem::path runAssets;

// Empty when `folder` holds every required entry, else what is wrong with it.
std::string fault(const std::filesystem::path& folder, const std::vector<std::string>& required) {
  std::error_code failure;
  // The overloads taking an error code don't throw on a failed lookup: a folder that can't be
  // examined is reported like a missing one.
  if (!std::filesystem::is_directory(folder, failure)) return quoted(folder) + " is not a folder";
  for (const std::string& entry : required)
    if (!std::filesystem::exists(folder / entry, failure)) return quoted(folder) + " has no " + entry;
  return {};
}

// The folders tried, in order, for a program in `programFolder` (without the override).
std::vector<std::filesystem::path> assetsCandidates(const AssetsLookup& lookup,
                                                    const std::filesystem::path& programFolder) {
  if (programFolder.empty()) return {};
  // For a program in /opt/game/bin and the share folder "demo" this gives /opt/game/share/demo,
  // then /opt/game/bin/assets. The ".." is resolved in the text alone, without asking the disk.
  return {(programFolder / ".." / "share" / lookup.shareFolder).lexically_normal(), programFolder / kBuildTreeLink};
}

}  // namespace

FoundAssets findAssets(const AssetsLookup& lookup, const std::filesystem::path& programFolder) {
  const char* chosen = lookup.overrideVariable.empty() ? nullptr : std::getenv(lookup.overrideVariable.c_str());
  // An override that is set settles the matter: when its folder is incomplete the search fails
  // rather than falling back to another one.
  if (chosen && *chosen) {
    std::string problem = fault(chosen, lookup.required);
    if (problem.empty()) return {chosen, ""};
    return {{}, "no complete assets folder: " + problem + " (from " + lookup.overrideVariable + ")"};
  }
  std::string looked;
  for (const std::filesystem::path& candidate : assetsCandidates(lookup, programFolder)) {
    std::string problem = fault(candidate, lookup.required);
    if (problem.empty()) return {candidate, ""};
    looked += (looked.empty() ? "" : "; ") + problem;
  }
  if (looked.empty()) looked = "the program's own folder is unknown";
  return {{}, "no complete assets folder: " + looked + "; set " + lookup.overrideVariable + " to the game's assets folder"};
}

std::filesystem::path programFolder() {
  char* base = SDL_GetBasePath();  // ends with a separator
  if (!base) return {};
  // With the separator at its end, the parent of "/opt/game/bin/" is "/opt/game/bin": only the
  // separator goes.
  std::filesystem::path folder = std::filesystem::path(base).parent_path();
  SDL_free(base);
  return folder;
}

const std::filesystem::path& Platform::assetsFolder() { return runAssets; }

void Platform::setAssetsFolder(std::filesystem::path folder) { runAssets = std::move(folder); }

}  // namespace engine
