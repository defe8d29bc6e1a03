// The loading screen shown after launch, with a tip for the new player.
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "localisation/PhraseTable.h"
#include "screens/loadingPanel.h"

using namespace engine;

namespace {

const std::vector<std::string> kTips = {
    "Tap anywhere to throw. Wait for a gap between the knives!",
    "The target stops and turns around every few seconds. Throw while it slows down.",
    "Knives that touch a stuck knife fall off. Aim for the empty wood.",
    "Apples on the rim are worth collecting: a knife that brushes one picks it up.",
    "A golden apple is worth 5 apples, a ball 2.",
    "Collect every apple of a phase without a miss for a PERFECT bonus banner.",
    "Out of luck? Pay apples to continue with one more knife, or use your free heart once per stage.",
    "Metal pieces on the target are as dangerous as knives, unless your knife can bounce off them.",
    "Each stage has four phases. Clear all four to earn up to three stars.",
    "Missions pay apples: reach stages, collect letters and balls, keep apple streaks going.",
};

}  // namespace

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
  for (const std::string& english : kTips) loading.Tips.push_back(phraseFor(english, language));
}

}  // namespace layout
