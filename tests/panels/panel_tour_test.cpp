// Every panel of the tour in every language, walked once: no two shown controls,
// icons or texts overlap and every text fits its rect with the real font at the canvas size;
// and every shown text is in the player's language. A failure names the panel, the language and
// the elements.
#include <string>
#include <vector>

#include "PanelTour.h"
#include "ShownCaptions.h"
#include "ShownLayout.h"
#include "engine/ui/Image.h"

// One walk for both checks: ctest runs every test in a process of its own, so two tests would
// walk the tour twice.
TEST(PanelTour, EveryPanelIsLaidOutCleanlyAndInThePlayersLanguageInEveryLanguage) {
  std::vector<std::string> layout, captions;
  tour::visitEveryPanel([&](PlaySession& game, const tour::Panel& panel, int language) {
    const std::string where = panel.name + ", " + tour::kLanguageNames[language] + ": ";
    for (const std::string& fault : tour::layoutFaults(game.scene())) layout.push_back(where + fault);
    for (const std::string& fault : tour::captionFaults(game.scene(), language)) captions.push_back(where + fault);
  });
  // No two shown controls, icons or texts overlap, and every text fits its rect.
  for (const std::string& fault : layout) ADD_FAILURE() << fault;
  // Every shown text is in the player's language.
  for (const std::string& fault : captions) ADD_FAILURE() << fault;
}
