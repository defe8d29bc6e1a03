// The app services without a screen of their own: the home menu's share control, and the
// advertising hook object that lives for the whole run.
#include "engine/core/Log.h"
#include "gameplay/Manager.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"

using namespace engine;

namespace screens {

void buildShareButton(UIManager& controller) {
  if (!controller.MenuPanel) {
    Log::warning("share: the home menu is not built yet, so it has no share control");
    return;
  }
  widgets::iconButton(*controller.MenuPanel, "Share", "Icon_Share", palette::kGreen, ui::kBottomRight, 130, {-60, -420})
      .onClick = [] {
    if (Manager* manager = Manager::Instance.get()) manager->ShareText();
  };
}

void buildAdHooks(Scene& scene) { scene.create("AdManager").addComponent<AdManager>(); }

}  // namespace screens
