// The loading screen shown after launch, with a tip for the new player.
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "localisation/PhraseTable.h"
#include "screens/LoadingTips.h"
#include "screens/loadingPanel.h"

using namespace engine;

namespace layout {

void buildLoading(GameObject& canvas) {
  GameObject& holder = ui::create(canvas, "LoadingScreen");
  ui::stretch(holder);
  auto& loading = holder.addComponent<loadingPanel>();

  GameObject& screen = ui::create(holder, "Loading");
  ui::stretch(screen);
  ui::addImage(screen, palette::kNight);
  widgets::icon(screen, "Logo", "Logo", ui::kCentre, {460, 460}, {0, -260});
  widgets::label(screen, "Title", "TARVELO", 110, ui::kCentre, {900, 140}, {0, 60}, palette::kYellow);
  widgets::localised(widgets::label(screen, "Caption", "Loading...", 44, ui::kCentre, {900, 70}, {0, 180}, palette::kMuted));
  ui::Text& tip = widgets::label(screen, "Tip", "", 44, ui::kBottom, {900, 260}, {0, -200});
  tip.bold = false;
  tip.wrap = true;

  loading.Loading = screen;
  loading.TipText = tip;
  // The loading screen writes its tip itself, so the tips come in the stored language already.
  int language = Prefs::getInt(Keys::LanguageIndex);
  for (const std::string& english : LoadingTips::tips()) loading.Tips.push_back(phraseFor(english, language));
}

}  // namespace layout
