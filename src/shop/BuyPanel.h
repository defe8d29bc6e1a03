#pragma once
// The knife shop: offers a locked knife for its price in apples, buys it, and chooses any
// unlocked knife, putting the choice at once on the play-field knife and the two menu images.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "screens/KnifeImages.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

class BuyPanel : public engine::Behaviour<BuyPanel>, public KnifeImages {
 public:
  BuyPanel();

  engine::Ref<engine::GameObject> BuyParticles;
  engine::Ref<engine::GameObject> LockedButton;     // the lock overlay of the tile offered last
  engine::Ref<engine::GameObject> BuyButton;

  void awake() override;
  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  // A lock overlay's control calls these three in this order for its own tile.
  void Price(int Price);
  void Locked_Button(engine::GameObject& Lock);
  void OnChangeKnife(const engine::ui::Image& Knife);

  void OnCompleteBuy();
  void OnSelectKnife(const engine::ui::Image& Knife);

 private:
  void BuySet();
  void setBuyControl(bool shown);

  std::string KnifeSprite;  // the offered knife, when the player could afford it
  int KnifePrice = 0;
};
