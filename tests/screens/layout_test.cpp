// Every panel in every language: no two shown controls, icons or texts overlap, and every text
// fits its rect with the real font, at the canvas size.
#include "PanelTour.h"
#include "ShownLayout.h"
#include "engine/ui/Image.h"

TEST(Layout, EveryPanelInEveryLanguageHasNoOverlapsAndEveryTextFits) {
  // ADD_FAILURE records a fault and goes on, so one run lists the faults of the whole tour instead
  // of ending at the first.
  tour::visitEveryPanel([](PlaySession& game, const tour::Panel& panel, int language) {
    for (const std::string& fault : tour::layoutFaults(game.scene()))
      ADD_FAILURE() << panel.name << ", " << tour::kLanguageNames[language] << ": " << fault;
  });
}



TEST(Layout, BothConfirmationsHaveNoOnTheLeftAndYesOnTheRightInTheSameColours) {
  PlaySession game;
  auto answer = [&](const std::string& card, const char* which) {
    engine::GameObject* element = game.object("Canvas/" + card + "/" + which);
    EXPECT_NE(element, nullptr) << card << " " << which;
    return element;
  };
  std::vector<engine::Colour> colours;
  for (const std::string card : {"QuitPanel/Card", "SkipOffer/Card/Confirm"}) {
    engine::GameObject* no = answer(card, "No");
    engine::GameObject* yes = answer(card, "Yes");
    // The lambda has already reported a missing button. Skipping its card leaves fewer than four
    // colours, so the size check below ends the test before anything is indexed.
    if (!no || !yes) continue;
    EXPECT_LT(engine::ui::canvasRect(*no).x, engine::ui::canvasRect(*yes).x) << card;
    colours.push_back(no->getComponent<engine::ui::Image>()->colour());
    colours.push_back(yes->getComponent<engine::ui::Image>()->colour());
  }
  // Each card adds its No and then its Yes, so 0 and 2 are the No buttons, 1 and 3 the Yes
  // buttons.
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(colours[0], colours[2]) << "No";
  EXPECT_EQ(colours[1], colours[3]) << "Yes";
  EXPECT_NE(colours[0], colours[1]);
}
