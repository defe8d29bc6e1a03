#pragma once
// The clips of a run by name, synthesized from their recipes when they are registered, so that
// nothing is computed while the game plays.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/Recipe.h"

namespace engine {

class ClipLibrary {
 public:
  // False, with one error line naming the clip, when the recipe cannot be made; a clip already
  // under that name then stays. Registering the same recipe again (a scene reload) keeps the
  // clip as it is; a different recipe replaces it.
  bool add(const std::string& name, const Recipe& recipe);
  // Null when no clip has that name.
  std::shared_ptr<const Clip> find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Recipe recipe;
    std::shared_ptr<const Clip> clip;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
