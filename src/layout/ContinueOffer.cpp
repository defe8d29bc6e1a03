// The continue offer after a failed throw: pay apples for one more knife, or use the stage's
// free heart, before the five-second countdown runs out.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "gameplay/Manager.h"
#include "layout/Localised.h"
#include "layout/OutcomeParts.h"
#include "layout/Palette.h"
#include "layout/Widgets.h"
#include "screens/ContinueExtras.h"
#include "screens/FillTimmer.h"

using namespace engine;
using anim::State;
using anim::Track;

namespace {

constexpr int kCountdownSeconds = 5;

// Made of constants alone, so once for every load to share.
std::shared_ptr<const State> countdownState() {
  State countdown("Countdown");
  countdown.track(Track::localScale("Card/Countdown/Fill").key(0, {1, 1, 1}).key(kCountdownSeconds, {0, 1, 1}));
  for (int second = 0; second < kCountdownSeconds; ++second) {
    std::string name = "Card/Seconds/" + std::to_string(kCountdownSeconds - second);
    countdown.track(Track::shown(name)
                        .key(0, false)
                        .key(static_cast<float>(second), true)
                        .key(static_cast<float>(second + 1), false));
    countdown.event(static_cast<float>(second), "PlaySound");
  }
  countdown.event(kCountdownSeconds, "onClickBack");
  return std::make_shared<const State>(std::move(countdown));
}

// The countdown: a shrinking bar and the seconds left, a beep each second, and at the end the
// offer declines itself.
void addCountdown(GameObject& panel, GameObject& content) {
  GameObject& bar = ui::create(content, "Countdown");
  ui::place(bar, ui::kTop, {700, 30}, {0, 180});
  ui::addImage(bar, palette::kPanelEdge, 15).raycastTarget = false;
  GameObject& fill = ui::create(bar, "Fill");
  ui::stretch(fill);
  ui::addImage(fill, palette::kYellow, 15).raycastTarget = false;
  GameObject& seconds = ui::create(content, "Seconds");
  ui::place(seconds, ui::kTop, {200, 150}, {0, 230});
  for (int left = kCountdownSeconds; left >= 1; --left) {
    ui::Text& digit = widgets::label(seconds, std::to_string(left), std::to_string(left), 120, ui::kCentre, {200, 150});
    digit.gameObject().setActive(false);
  }
  static const std::shared_ptr<const State> countdown = countdownState();
  panel.addComponent<Animator>().add(countdown).setDefaultState("Countdown");
}

}  // namespace

namespace outcome {

GameObject& buildContinueOffer(GameObject& canvas) {
  GameObject& content = card(canvas, "FillTimmer", "Continue?", palette::kWhite, {860, 1100});
  GameObject& panel = *content.parent();
  auto& offer = panel.addComponent<FillTimmer>();
  addCountdown(panel, content);
  Ref<GameObject> self(panel);
  Ref<FillTimmer> handler(offer);

  GameObject& buy = ui::create(content, "BuyPanel");
  ui::stretch(buy);
  offer.Apple = appleFigure(buy, "Price", "Apple", 420);
  textButton(buy, "Buy", "Continue", palette::kGreen, ui::kTop, {560, 150}, {0, 580}).onClick = [self] {
    if (Manager* manager = Manager::Instance.get()) manager->OnCLickBuy();
    if (self) self->setActive(false);
  };
  // The free heart is used at the first tap, while the countdown runs.
  ui::Button& useHeart = textButton(buy, "UseHeart", "Use free heart", palette::kPink, ui::kTop, {560, 130}, {0, 760});
  useHeart.gameObject().addComponent<FreeHeartOffer>();
  useHeart.onClick = [self] {
    if (Manager* manager = Manager::Instance.get()) manager->OnCLickFree();
    if (self) self->setActive(false);
  };
  offer.BuyPanel = buy;

  // Below the offer's two ways on, apart from them, so that a hurried tap does not decline.
  textButton(content, "Back", "No thanks", palette::kPanelEdge, ui::kBottom, {420, 110}, {0, -50}).onClick =
      widgets::calling(handler, &FillTimmer::onClickBack);
  return panel;
}

}  // namespace outcome
