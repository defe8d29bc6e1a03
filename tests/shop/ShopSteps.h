#pragma once
// The knife shop as a player meets it: opening it from the home menu, its tiles and their lock
// overlays as the scene lays them out, and the three knife images a choice lands on.
#include <string>
#include <vector>

#include "support/FlowSteps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "shop/LockedButton.h"

inline constexpr const char* kShop = "Canvas/KnifeShop";
inline constexpr const char* kBuyControl = "Canvas/KnifeShop/BuyButton";

inline std::string tilePath(const std::string& knife) { return std::string(kShop) + "/Grid/" + knife; }

inline void openShop(PlaySession& game) { pressAt(game, "Canvas/MenuPanel/Shop"); }

inline bool shown(PlaySession& game, const std::string& path) {
  engine::GameObject* object = game.object(path);
  EXPECT_NE(object, nullptr) << path;
  return object && object->activeInHierarchy();
}

// A locked tile as laid out: its knife, its overlay (whose name is the unlock key) and price.
struct LockedTile {
  std::string knife;
  std::string overlay;  // path
  std::string key;
  int price;
};

// The locked tiles in grid order, read from the scene, so that the tests follow its prices.
inline std::vector<LockedTile> lockedTiles(PlaySession& game) {
  std::vector<LockedTile> found;
  engine::GameObject* grid = game.object(std::string(kShop) + "/Grid");
  EXPECT_NE(grid, nullptr);
  for (size_t i = 0; grid && i < grid->childCount(); ++i) {
    engine::GameObject& tile = grid->child(i);
    for (size_t j = 0; j < tile.childCount(); ++j) {
      engine::GameObject& overlay = tile.child(j);
      if (!overlay.getComponent<LockedButton>()) continue;
      std::string path = tilePath(tile.name) + "/" + overlay.name;
      found.push_back({tile.name, path, overlay.name, std::stoi(textOf(game, path + "/PricePill/Price"))});
    }
  }
  return found;
}

// The choice is stored and shows on the play-field knife and both menu images.
inline void expectChosen(const std::string& knife) {
  EXPECT_EQ(engine::Prefs::getString("currentKnife"), knife);
  UIManager& screens = *UIManager::Instance;
  EXPECT_EQ(screens.MainKnife->sprite, knife);
  EXPECT_EQ(screens.MenuKnife->sprite, knife);
  EXPECT_EQ(screens.TopKnife->sprite, knife);
}
