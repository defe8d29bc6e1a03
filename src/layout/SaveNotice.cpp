// The notice that progress is not being saved: a pill along the top of the screen, over every
// panel, that stays out of the way of presses.
#include "screens/SaveNotice.h"

#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"

using namespace engine;

namespace screens {

void buildSaveNotice(GameObject& canvas) {
  GameObject& watcher = ui::create(canvas, "SaveNotice");
  ui::stretch(watcher);
  GameObject& pill = ui::create(watcher, "Pill");
  ui::place(pill, ui::kTop, {760, 76}, {0, 150});
  ui::addImage(pill, palette::kPink, 38).raycastTarget = false;
  widgets::localised(widgets::label(pill, "Caption", "Progress is not being saved", 36, ui::kCentre, {720, 70}));
  pill.setActive(false);
  watcher.addComponent<SaveNotice>().Notice = pill;
}

}  // namespace screens
