// The notice that progress is not being saved: a pill under the apple balance, clear of the free
// heart and the target, over every panel, and out of the way of presses.
#include "screens/SaveNotice.h"

#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"

using namespace engine;

namespace layout {

void buildSaveNotice(GameObject& canvas) {
  GameObject& watcher = ui::create(canvas, "SaveNotice");
  ui::stretch(watcher);
  GameObject& pill = ui::create(watcher, "Pill");
  ui::place(pill, ui::kTopRight, {660, 68}, {-30, 146});
  ui::addImage(pill, palette::kPink, 34).raycastTarget = false;
  widgets::localised(widgets::label(pill, "Caption", "Progress is not being saved", 34, ui::kCentre, {620, 64}));
  pill.setActive(false);
  watcher.addComponent<SaveNotice>().Notice = pill;
}

}  // namespace layout
