// The app services without a screen of their own: the home menu's share control, and the
// advertising hook object that lives for the whole run.
#include "engine/core/Log.h"
#include "engine/platform/ShareSheet.h"
#include "gameplay/Manager.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/BriefNotice.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"

using namespace engine;

namespace layout {

void buildShareButton(UIManager& controller) {
  if (!controller.MenuPanel) {
    Log::warning("share: the home menu is not built yet, so it has no share control");
    return;
  }
  // Where the share lands on the clipboard (a desktop, where it also opens a new mail; a browser
  // without a share sheet), the player is told, in a notice between the two columns of round
  // controls.
  Ref<BriefNotice> copied(widgets::notice(*controller.MenuPanel, "Copied", "Copied to the clipboard", palette::kGreen,
                                          ui::kBottom, {680, 120}, {0, -500}));
  widgets::iconButton(*controller.MenuPanel, "Share", "Icon_Share", palette::kGreen, ui::kBottomRight, 130, {-60, -420})
      .onClick = [copied] {
    Manager* manager = Manager::Instance.get();
    if (!manager) return;
    const bool starts = !manager->isProcessing;
    manager->ShareText();
    if (starts && engine::shareLandsOnClipboard() && copied) copied->show();
  };
}

void buildAdHooks(Scene& scene) { scene.create("AdManager").addComponent<AdManager>(); }

}  // namespace layout
