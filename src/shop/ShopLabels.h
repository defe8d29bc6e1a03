#pragma once
// The knife shop's displays, which follow the store from the moment they are shown: the balance, the chosen knife
// shown big in the header, and the marks on the chosen knife's tile.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
}

// On a text label: the apple balance.
class ShopBalance : public engine::Behaviour<ShopBalance> {
 public:
  void onEnable() override { update(); }
  void update() override;
};

// On an image: the knife the home menu's knife image shows, which is the chosen one.
class KnifeShowcase : public engine::Behaviour<KnifeShowcase> {
 public:
  engine::Ref<engine::ui::Image> Source;

  void onEnable() override { update(); }
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};

// On a knife tile: shows its marks while its knife is the chosen one.
class ChosenMark : public engine::Behaviour<ChosenMark> {
 public:
  std::string knife;  // sprite name
  std::vector<engine::Ref<engine::GameObject>> marks;

  void onEnable() override { update(); }
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
