// Every panel in every language: no two shown controls, icons or texts overlap, and every text
// fits its rect with the real font, at the canvas size.
#include "PanelTour.h"
#include "ShownLayout.h"

TEST(Layout, EveryPanelInEveryLanguageHasNoOverlapsAndEveryTextFits) {
  for (const tour::Panel& panel : tour::panelTour())
    for (int language = 0; language < tour::kLanguages; ++language) {
      PlaySession game;
      tour::startAs(game, language);
      panel.open(game);
      for (const std::string& fault : tour::layoutFaults(game.scene()))
        ADD_FAILURE() << panel.name << ", " << tour::kLanguageNames[language] << ": " << fault;
    }
}


