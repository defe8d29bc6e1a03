// Every panel of the tour in every language, walked once for the suite: no two shown controls,
// icons or texts overlap and every text fits its rect with the real font at the canvas size;
// and every shown text is in the player's language. A failure names the panel, the language and
// the elements.
#include <string>
#include <vector>

#include "PanelTour.h"
#include "ShownCaptions.h"
#include "ShownLayout.h"
#include "engine/ui/Image.h"

namespace {

struct Findings {
  std::vector<std::string> layout;
  std::vector<std::string> captions;
};

class PanelTour : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    findings_ = new Findings;
    tour::visitEveryPanel([](PlaySession& game, const tour::Panel& panel, int language) {
      const std::string where = panel.name + ", " + tour::kLanguageNames[language] + ": ";
      for (const std::string& fault : tour::layoutFaults(game.scene())) findings_->layout.push_back(where + fault);
      for (const std::string& fault : tour::captionFaults(game.scene(), language))
        findings_->captions.push_back(where + fault);
    });
  }
  static void TearDownTestSuite() {
    delete findings_;
    findings_ = nullptr;
  }
  static inline Findings* findings_ = nullptr;
};

}  // namespace

TEST_F(PanelTour, NoShownControlsOverlapAndEveryTextFitsOnEveryPanelInEveryLanguage) {
  for (const std::string& fault : findings_->layout) ADD_FAILURE() << fault;
}

TEST_F(PanelTour, EveryShownTextOnEveryPanelIsInThePlayersLanguage) {
  for (const std::string& fault : findings_->captions) ADD_FAILURE() << fault;
}

TEST(Confirmations, BothHaveNoOnTheLeftAndYesOnTheRightInTheSameColours) {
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
    if (!no || !yes) continue;
    EXPECT_LT(engine::ui::canvasRect(*no).x, engine::ui::canvasRect(*yes).x) << card;
    colours.push_back(no->getComponent<engine::ui::Image>()->colour());
    colours.push_back(yes->getComponent<engine::ui::Image>()->colour());
  }
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(colours[0], colours[2]) << "No";
  EXPECT_EQ(colours[1], colours[3]) << "Yes";
  EXPECT_NE(colours[0], colours[1]);
}
