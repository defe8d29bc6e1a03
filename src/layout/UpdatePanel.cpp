// The update check in the scene: the panel that offers a newer version of the app, drawn over
// the other panels, with a button to the store page and one back to the game; and the home
// menu's line that names the latest published version.
#include "engine/core/Log.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/UIManager.h"
#include "services/update.h"

using namespace engine;

namespace layout {

void buildUpdatePanel(GameObject& canvas, UIManager& controller) {
  GameObject& holder = ui::create(canvas, "Update");
  auto& check = holder.addComponent<update>();
  GameObject& card = widgets::modal(holder, "UpdatePanel", {860, 1180});

  widgets::icon(card, "Icon", "Icon_Update", ui::kTop, {240, 240}, {0, 60});
  ui::Text& title = widgets::label(card, "Title", "New version!", 84, ui::kTop, {780, 120}, {0, 330}, palette::kYellow);
  widgets::localised(title);
  ui::Text& message = widgets::label(card, "Message", "A newer version of Tarvelo is out. Get it from the store!", 48,
                                     ui::kTop, {720, 230}, {0, 470}, palette::kMuted);
  message.bold = false;
  message.wrap = true;
  widgets::localised(message);

  Ref<update> handler(check);
  widgets::cardButton(card, "Update", "Update", palette::kGreen, -240).onClick =
      widgets::calling(handler, &update::OnClickUpdate);
  widgets::cardButton(card, "Back", "Later", palette::kPanelEdge, -60).onClick =
      widgets::calling(handler, &update::OnClickBack);

  if (!controller.MenuPanel) {
    Log::warning("update: the home menu is not built yet, so it shows no published version");
    return;
  }
  check.version =
      widgets::label(*controller.MenuPanel, "Version", "", 36, ui::kBottom, {520, 60}, {0, -60}, palette::kMuted);
}
}  // namespace layout
