/*
 * Sets a mission tile's claim button, lock and completed mark from the stored event number when
 * the tile is shown. Where a condition does not hold, the object is left as it was.
 */
#include "missions/MissionBox.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"

namespace {

// What each tile shows for the event number, by MissionIndex.
struct TileEvents {
  int claimAt;         // the tile's claim step
  int unlockedFrom;    // its first step
  int completedFrom;   // the first step after it
};

// The second tile unlocks at event 3, offers its claim at 5 and is complete from 6, where the
// third unlocks. The last 10 is one past the final step.
constexpr std::array<TileEvents, 3> kTiles{{{2, 1, 3}, {5, 3, 6}, {9, 6, 10}}};

}  // namespace

void MissionBox::onEnable() {
  // MissionIndex counts from 1, so 0 or 4 is refused before it can index the table.
  if (MissionIndex < 1 || MissionIndex > static_cast<int>(kTiles.size())) {
    engine::Log::warning("mission tile \"" + gameObject().name + "\" has no mission " + std::to_string(MissionIndex));
    return;
  }
  const TileEvents& tile = kTiles[static_cast<size_t>(MissionIndex - 1)];
  int event = engine::Prefs::getInt(Keys::Event);
  if (event == tile.claimAt && engine::present(*this, "AdWatchButton", AdWatchButton)) AdWatchButton->setActive(true);
  if (event >= tile.unlockedFrom && engine::present(*this, "Locked", Locked)) Locked->setActive(false);
  if (event >= tile.completedFrom && engine::present(*this, "completed", completed)) completed->setActive(true);
}

void MissionBox::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("AdWatchButton", AdWatchButton);
  refs.need("Locked", Locked);
  refs.need("completed", completed);
}
