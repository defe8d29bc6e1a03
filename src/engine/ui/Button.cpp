#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Unscaled, so that buttons of a paused game still answer.
constexpr double kFeedbackSeconds = 0.16;
constexpr float kFeedbackDip = 0.08f;

}  // namespace

void Button::click() {
  if (!isInteractable()) return;
  clickedAt_ = Time::unscaledTime();
  // Copies: a handler may replace the handlers or take the button off while it runs.
  std::function<void()> plain = onClick;
  std::function<void(const std::string&)> labelled = onClickWithLabel;
  std::string name = gameObject().name;
  const Ref<Button> self(this);
  if (plain) plain();
  if (!labelled) return;
  if (!self) {
    Log::warning("button \"" + name + "\" was destroyed by its click handler before its label handler ran");
    return;
  }
  if (!gameObject().getComponentInChildren<Text>())
    Log::warning("button \"" + name + "\" has no label Text; its handler gets an empty label");
  labelled(label());
}

std::string Button::label() const {
  const Text* text = gameObject().getComponentInChildren<Text>();
  return text ? text->text : std::string();
}

float Button::feedbackScale() const {
  if (clickedAt_ < 0) return 1.0f;
  double progress = (Time::unscaledTime() - clickedAt_) / kFeedbackSeconds;
  if (progress <= 0 || progress >= 1) return 1.0f;
  return 1.0f - kFeedbackDip * static_cast<float>(std::sin(progress * 3.14159265358979323846));
}

}  // namespace engine::ui
