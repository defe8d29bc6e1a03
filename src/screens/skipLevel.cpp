/*
 * Prices the skip when the offer opens, shows a notice when the balance is short, and carries out
 * the purchase. The price is held in the static cost until the next enable, while Apple is a copy
 * of the stored balance that must be reread before it is relied on.
 */
#include "screens/skipLevel.h"

#include "engine/core/RequiredRefs.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "gameplay/state/StoredNumbers.h"

namespace {
constexpr int kCostPerStage = 15;
constexpr int kNoSkipFromBalance = 100;  // the offer is not made to a player with this many apples
constexpr float kNoticeSeconds = 2.0f;
}  // namespace

void skipLevel::onEnable() {
  cost = costAt(StoredNumbers::stage());
  if (engine::present(*this, "showcost", showcost)) showcost->text = std::to_string(cost);
  Apple = StoredNumbers::apples();
  // Clears a notice left from an earlier opening.
  if (engine::present(*this, "insufficient", insufficient)) insufficient->setActive(false);
  if (!offeredTo(Apple)) gameObject().setActive(false);
}

bool skipLevel::offeredTo(int balance) { return balance < kNoSkipFromBalance; }

int skipLevel::costAt(int highestStage) { return StoredNumbers::price(kCostPerStage, highestStage); }

void skipLevel::OnCLickSkip() {
  Apple = StoredNumbers::apples();
  // A sufficient balance ends the handler here; what follows is just the shortage notice, which
  // setFalse removes after two seconds.
  if (Apple >= cost) return;
  if (engine::present(*this, "coinYouHave", coinYouHave)) coinYouHave->text = std::to_string(StoredNumbers::apples());
  if (engine::present(*this, "insufficient", insufficient)) insufficient->setActive(true);
  invoke("setFalse", kNoticeSeconds);
}

void skipLevel::OnSkip() {
  {
    // The payment and the stage it buys are saved together.
    engine::Prefs::Batch skip;
    // Uses the Apple last read, and expects canPay() to hold. Widening to 64 bits keeps the
    // subtraction from overflowing int.
    StoredNumbers::setApples(std::int64_t{Apple} - cost);
    Apple = StoredNumbers::apples();
    StoredNumbers::setStage(StoredNumbers::stage() + 1);
  }
  // The batch has closed at the brace above, so the reload comes after it.
  engine::SceneManager::loadScene(0);
}

void skipLevel::setFalse() {
  if (engine::present(*this, "insufficient", insufficient)) insufficient->setActive(false);
}

void skipLevel::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("showcost", showcost);
  refs.need("coinYouHave", coinYouHave);
  refs.need("insufficient", insufficient);
}
