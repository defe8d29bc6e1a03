#include "engine/audio/ClipLibrary.h"

#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace engine {

bool ClipLibrary::add(const std::string& name, const Recipe& recipe) {
  if (name.empty()) {
    Log::error("sound: a clip needs a name");
    return false;
  }
  auto existing = entries_.find(name);
  if (existing != entries_.end() && existing->second.recipe == recipe) return true;
  std::string problem;
  std::optional<Clip> clip = synthesize(recipe, problem);
  if (!clip) {
    Log::error("sound: the clip \"" + name + "\" cannot be made: " + problem);
    return false;
  }
  entries_[name] = {recipe, std::make_shared<const Clip>(std::move(*clip))};
  return true;
}

std::shared_ptr<const Clip> ClipLibrary::find(std::string_view name) const {
  auto entry = entries_.find(name);
  return entry == entries_.end() ? nullptr : entry->second.clip;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> all;
  for (const auto& [name, entry] : entries_) all.push_back(name);
  return all;
}

}  // namespace engine
