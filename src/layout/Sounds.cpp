// The sound manager with one source per effect, four knife-in-wood sounds among them.
#include "audio/soundManager.h"
#include "engine/audio/AudioSource.h"
#include "layout/Screens.h"

using namespace engine;

namespace {

// Creates one SoundManager object with a child per clip, each child named after its clip and
// carrying its own AudioSource. buildSounds stores the sources in the fields of the soundManager
// it returns, while the scene holds the objects.
soundManager::Source addSource(GameObject& parent, const std::string& clip) {
  GameObject& holder = parent.scene().create(clip, &parent);
  return holder.addComponent<AudioSource>(clip);
}

}  // namespace

namespace layout {

soundManager& buildSounds(Scene& scene) {
  GameObject& holder = scene.create("SoundManager");
  auto& sounds = holder.addComponent<soundManager>();
  // Clips hit1 to hit4 land at indexes 0 to 3 of Hit.
  for (int i = 1; i <= 4; ++i) sounds.Hit.push_back(addSource(holder, "hit" + std::to_string(i)));
  sounds.Apple = addSource(holder, "Apple");
  sounds.KnifeHit = addSource(holder, "KnifeHit");
  sounds.up = addSource(holder, "up");
  sounds.overPanel = addSource(holder, "overPanel");
  sounds.Beep = addSource(holder, "Beep");
  sounds.GreatJob = addSource(holder, "GreatJob");
  sounds.win = addSource(holder, "win");
  return sounds;
}

}  // namespace layout
