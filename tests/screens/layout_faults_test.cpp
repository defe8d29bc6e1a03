// The layout's wiring is checked once the scene is built: the game as shipped has no empty
// required reference, and a layout that leaves one out names the object, the field and the kind.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/RequiredRefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "gameplay/Manager.h"
#include "layout/GameLayout.h"
#include "screens/UIManager.h"
#include "shop/BuyPanel.h"
#include "support/Harness.h"

namespace Log = engine::Log;

namespace {

// The one component of a kind in the scene just built, before any of its hooks ran.
template <class T>
T& builtOne(engine::Scene& scene) {
  T* found = nullptr;
  scene.forEachObject(
      [&](engine::GameObject& object) {
        if (auto* component = object.getComponent<T>()) found = component;
      },
      /*includeHidden=*/true);
  return *found;
}

std::string described(const std::vector<engine::LayoutFault>& faults) {
  std::string text;
  for (const engine::LayoutFault& fault : faults) text += engine::describe(fault) + "\n";
  return text;
}

// The shipped layout with one wire cut after it is built.
engine::Game gameWithout(void (*cut)(engine::Scene&)) {
  engine::Game game = tarvelo::gameDefinition();
  game.layout = [full = game.layout, cut](engine::Scene& scene) {
    full(scene);
    cut(scene);
  };
  return game;
}

class LayoutFaults : public testing::Test {
 protected:
  void SetUp() override { engine::Scene::tolerateLayoutFaults(true); }
  void TearDown() override { engine::Scene::tolerateLayoutFaults(false); }
};

}  // namespace

TEST_F(LayoutFaults, TheShippedLayoutLeavesNoRequiredReferenceEmpty) {
  testing_support::Harness game(tarvelo::gameDefinition());
  EXPECT_TRUE(game.scene().layoutFaults().empty()) << described(game.scene().layoutFaults());
  game.scene().loadNow();  // a reload wires the new objects as fully
  EXPECT_TRUE(game.scene().layoutFaults().empty()) << described(game.scene().layoutFaults());
}

TEST_F(LayoutFaults, ACutReferenceIsNamedWithItsObjectFieldAndKind) {
  struct Case {
    const char* name;
    void (*cut)(engine::Scene&);
    std::string line;
  };
  const Case cases[] = {
      {"home menu knife", [](engine::Scene& scene) { builtOne<UIManager>(scene).MenuKnife = nullptr; },
       "has no ui::Image in its field MenuKnife"},
      {"shop buy control", [](engine::Scene& scene) { builtOne<BuyPanel>(scene).BuyButton = nullptr; },
       "has no GameObject in its field BuyButton"},
      {"one knife icon of the play counter",
       [](engine::Scene& scene) { builtOne<Manager>(scene).KnifeImage[3] = nullptr; },
       "has no GameObject in its field KnifeImage[3]"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Log::clearLines();
    testing_support::Harness game(gameWithout(test.cut));
    const auto& faults = game.scene().layoutFaults();
    ASSERT_EQ(faults.size(), 1u) << described(faults);
    EXPECT_FALSE(faults[0].object.empty());
    EXPECT_NE(engine::describe(faults[0]).find(test.line), std::string::npos) << engine::describe(faults[0]);
    EXPECT_EQ(Log::count(Log::Level::Error, test.line), 1);
  }
}

TEST_F(LayoutFaults, AGuardMeetingTheCutReferenceTellsItOnceAndGoesOn) {
  Log::clearLines();
  testing_support::Harness game(gameWithout([](engine::Scene& scene) { builtOne<UIManager>(scene).MenuKnife = nullptr; }));
  const int atStart = Log::count(Log::Level::Error, "in its field MenuKnife");  // the check after the build
  game.frames(1);
  UIManager& screens = builtOne<UIManager>(game.scene());
  screens.start();  // puts the chosen knife on its pictures: two of the three are there
  screens.start();
  game.frames(3);
  EXPECT_EQ(Log::count(Log::Level::Error, "in its field MenuKnife"), atStart + 1);
  ASSERT_TRUE(screens.TopKnife && screens.MainKnife);
  EXPECT_EQ(screens.TopKnife->sprite, screens.MainKnife->sprite);
}
