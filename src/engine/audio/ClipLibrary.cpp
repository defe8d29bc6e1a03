/*
 * Keeps recipes by name and turns each into samples at its first find(), caching the result in the
 * entry. add() lets in only recipes that pass the check, and find() relies on that when it unwraps
 * the synthesized clip without testing it.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>

#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace engine {

bool ClipLibrary::add(const std::string& name, const Recipe& recipe) {
  if (name.empty()) {
    Log::error("sound: a clip needs a name");
    return false;
  }
  auto existing = entries_.find(name);
  // An equal recipe returns before the entry is touched, so a clip already synthesized is not made
  // again.
  if (existing != entries_.end() && existing->second.recipe == recipe) return true;
  if (std::string problem = recipeProblem(recipe); !problem.empty()) {
    Log::error("sound: the clip \"" + name + "\" cannot be made: " + problem);
    return false;
  }
  // The null clip makes the next find() synthesize the new recipe; whoever still holds the old
  // clip keeps it alive through the shared pointer.
  entries_[name] = {recipe, nullptr};
  return true;
}

std::shared_ptr<const Clip> ClipLibrary::find(std::string_view name) const {
  auto entry = entries_.find(name);
  if (entry == entries_.end()) return nullptr;
  if (!entry->second.clip) {
    // The recipe was checked as it was registered, so it is made.
    std::string problem;
    std::optional<Clip> made = synthesize(entry->second.recipe, problem);
    entry->second.clip = std::make_shared<const Clip>(std::move(*made));
  }
  return entry->second.clip;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> all;
  for (const auto& [name, entry] : entries_) all.push_back(name);
  return all;
}

size_t ClipLibrary::madeCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& named) { return named.second.clip != nullptr; }));
}

}  // namespace engine
