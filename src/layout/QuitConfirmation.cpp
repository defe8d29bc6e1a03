// The quit confirmation that the back key toggles: leave the game from the home menu, or leave
// play for the home menu.
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/QuitPanel.h"

using namespace engine;

namespace layout {

GameObject& buildQuitConfirmation(GameObject& canvas, GameObject& menu) {
  GameObject& card = widgets::modal(canvas, "QuitPanel", {820, 560});
  GameObject& panel = *card.parent();
  auto& quit = panel.addComponent<QuitPanel>();
  quit.MenuPanel = menu;
  widgets::localised(widgets::label(card, "Title", "Exit", 84, ui::kTop, {760, 120}, {0, 60}, palette::kYellow));
  widgets::localised(widgets::label(card, "Question", "Leave the game?", 48, ui::kTop, {760, 130}, {0, 190}, palette::kMuted))
      .wrap = true;

  Ref<QuitPanel> handler(quit);
  widgets::confirmation(card, widgets::calling(handler, &QuitPanel::OnCLickBack),
                        widgets::calling(handler, &QuitPanel::OnClickCancel), 60);
  return panel;
}

}  // namespace layout
