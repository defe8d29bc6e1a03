#include "shop/BuyPanel.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "screens/UIManager.h"

using engine::Prefs;

namespace {
constexpr float kBuyControlLingers = 0.6f;  // seconds, so the press and the burst are seen
}  // namespace

BuyPanel::BuyPanel() { invokable("BuySet", &BuyPanel::BuySet); }

void BuyPanel::awake() {
  if (engine::present(*this, "BuyParticles", BuyParticles)) BuyParticles->setPosition(gameObject().position());
}

void BuyPanel::onEnable() {
  if (UIManager* screens = UIManager::Instance.get()) screens->QuitPanel = gameObject();
  setBuyControl(false);
}

void BuyPanel::Price(int Price) { KnifePrice = Price; }

void BuyPanel::Locked_Button(engine::GameObject& Lock) { LockedButton = Lock; }

void BuyPanel::OnChangeKnife(const engine::ui::Image& Knife) {
  if (engine::present(*this, "BuyParticles", BuyParticles)) BuyParticles->setActive(false);
  if (StoredNumbers::apples() >= KnifePrice) {
    KnifeSprite = Knife.sprite;
    setBuyControl(true);
  } else {
    setBuyControl(false);
  }
}

void BuyPanel::OnCompleteBuy() {
  // The buy control stays up for a moment after a purchase; a second press in that moment
  // must not charge again for the knife just bought.
  if (!LockedButton || Prefs::hasKey(LockedButton->name)) return;
  // A knife is unlocked only together with its payment.
  Prefs::Batch purchase;
  Prefs::setInt(LockedButton->name, 0);
  LockedButton->setActive(false);
  if (engine::present(*this, "BuyParticles", BuyParticles)) BuyParticles->setActive(true);
  showKnife(*this, KnifeSprite);
  Prefs::setString(Keys::currentKnife, KnifeSprite);
  StoredNumbers::addApples(-std::int64_t{KnifePrice});
  invoke("BuySet", kBuyControlLingers);
}

void BuyPanel::OnSelectKnife(const engine::ui::Image& Knife) {
  showKnife(*this, Knife.sprite);
  Prefs::setString(Keys::currentKnife, Knife.sprite);
  setBuyControl(false);
}

void BuyPanel::requiredRefs(engine::RequiredRefs& refs) const {
  requireKnifeImages(refs);
  refs.need("BuyParticles", BuyParticles);
  refs.need("BuyButton", BuyButton);
}

void BuyPanel::BuySet() { setBuyControl(false); }

void BuyPanel::setBuyControl(bool shown) {
  if (engine::present(*this, "BuyButton", BuyButton)) BuyButton->setActive(shown);
}
