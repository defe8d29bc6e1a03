#pragma once
// The clips of a run by name. A recipe is checked when it is registered and synthesized when its
// clip is first asked for, so that a run pays only for the sounds it plays (a headless run may
// play none); after that, nothing is computed while the game plays.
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
  // Null when no clip has that name; the same clip every time until its recipe changes.
  std::shared_ptr<const Clip> find(std::string_view name) const;
  std::vector<std::string> names() const;
  // How many of the clips have been synthesized so far.
  size_t madeCount() const;

 private:
  struct Entry {
    Recipe recipe;
    mutable std::shared_ptr<const Clip> clip;  // made at the first find
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
