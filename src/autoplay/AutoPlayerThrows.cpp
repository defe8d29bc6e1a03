// The bot at play: when and whether it taps the play field to throw the knife waiting at the
// bottom, as the careful bot (skill 1) or as the modelled player below it.
#include <algorithm>

#include "autoplay/AutoPlayer.h"
#include "autoplay/ThrowPlanner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/PlayFieldGeometry.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/calculation.h"

namespace {

// The speed must hold for a few frames: a changing speed may end in a sudden reversal.
constexpr int kSteadyFramesBeforeThrow = 3;
constexpr engine::Vec2 kPlayFieldPoint{540, 1650};
// How far ahead the modelled player looks for a gap: 1.5 s of target steps.
constexpr int kLookAheadSteps = 75;
constexpr double kSecondsBeforeLookingAgain = 0.06;

std::vector<autoplay::Hazard> hazardsOn(TargetRotation& target) {
  std::vector<autoplay::Hazard> hazards;
  float knifeNear = geometry::kStuckKnifeRadius;
  float knifeFar = geometry::kStuckKnifeRadius + Knife::kStuckTrigger.y * geometry::kKnifeScale / 2 +
                   (-geometry::kKnifeBoxOffset.y) * geometry::kKnifeScale;
  float knifeHalfWidth = Knife::kStuckTrigger.x * geometry::kKnifeScale / 2;
  engine::GameObject& body = target.gameObject();
  for (size_t i = 0; i < body.childCount(); ++i) {
    engine::GameObject& child = body.child(i);
    bool stuckKnife = child.compareTag("Knife") || child.name == "Knife";
    if (!child.activeSelf() || !stuckKnife) continue;
    hazards.push_back({child.transform.localEulerAngles.z, knifeNear, knifeFar, knifeHalfWidth});
  }
  for (auto* piece : {&target.Obsticles1, &target.Obsticles2, &target.Obsticles3}) {
    if (!*piece || !(*piece)->activeInHierarchy()) continue;
    float radius = (*piece)->transform.localPosition.xy().length();
    hazards.push_back({(*piece)->transform.localEulerAngles.z - 180, radius - 0.45f, radius + 0.45f, 0.2f});
  }
  return hazards;
}

}  // namespace

// The throw: a tap on the play field, as a player's finger gives it.
void AutoPlayer::tapPlayField() {
  engine::Input::queuePointerPress(kPlayFieldPoint);
  if (book_->current().throws++ == 0) book_->current().stage = calculation::Stage;
  failureCounted_ = false;
  resultsCounted_ = false;
  cooldownFrames_ = 2;
}

void AutoPlayer::playPhase() {
  Manager* manager = Manager::Instance.get();
  TargetRotation* target = TargetRotation::Instance.get();
  Movement* holder = Movement::Instance.get();
  if (!manager || !target || !holder || manager->pause || !manager->TapAfterscnds || !holder->Knife) return;
  // An errand leaves play through the pause panel's Home.
  if (errand_ != Errand::None) {
    pressIfShown("Canvas/Hud/PauseButton");
    return;
  }
  auto* knife = holder->Knife->getComponent<Knife>();
  float speed = target->turningSpeed();
  bool right = target->turnsClockwise();
  const bool ready = knife && !knife->AddForce &&
                     (holder->Knife->position() - geometry::kThrowingPosition).squaredLength() <= 1e-6f;
  if (!model_->perfect()) {
    if (!ready) tapAt_.reset();  // still on its way back
    else throwAsModelled(*target, holder->Knife->position().xy(), knife->Force);
    return;
  }
  if (!ready) return;
  if (speed != lastSpeed_ || right != lastRight_) {
    lastSpeed_ = speed;
    lastRight_ = right;
    steadyFrames_ = 0;
    return;
  }
  if (++steadyFrames_ < kSteadyFramesBeforeThrow) return;
  autoplay::TargetMotion motion{target->gameObject().transform.localEulerAngles.z, right ? -speed : speed};
  autoplay::Flight flight{holder->Knife->position().xy(), knife->Force};
  if (!autoplay::throwIsSafe(motion, flight, hazardsOn(*target))) return;
  tapPlayField();
}

// The modelled player judges the gap by the motion it has noticed, aims at the gap's middle (or
// a little way into a wide one) and taps with its timing error; a change of motion it notices
// makes it judge again.
void AutoPlayer::throwAsModelled(TargetRotation& target, engine::Vec2 from, float unitsPerStep) {
  const double now = engine::Time::time();
  const float speed = target.turningSpeed();
  const bool right = target.turnsClockwise();
  const SeenMotion& latest = !unnoticed_.empty() ? unnoticed_.back() : seen_ ? *seen_ : SeenMotion{0, -1, false};
  if (!seen_) seen_ = SeenMotion{now, speed, right};
  else if (latest.speed != speed || latest.right != right)
    unnoticed_.push_back({now + model_->reactionMs() / 1000, speed, right});
  while (!unnoticed_.empty() && unnoticed_.front().noticedAt <= now) {
    seen_ = unnoticed_.front();
    unnoticed_.pop_front();
    tapAt_.reset();
  }
  if (!tapAt_ && now >= lookAgainAt_) {
    const float seenStep = seen_->right ? -seen_->speed : seen_->speed;
    autoplay::TargetMotion motion{target.gameObject().transform.localEulerAngles.z, seenStep};
    const int longestAim = static_cast<int>(autoplay::PlayerModel::kLongestAimMs / 1000 / engine::Time::kFixedDeltaTime);
    auto window =
        autoplay::firstSafeWindow(motion, {from, unitsPerStep}, hazardsOn(target), kLookAheadSteps, 2 * longestAim);
    if (!window) {
      // No gap in sight: the player looks again a moment later.
      lookAgainAt_ = now + kSecondsBeforeLookingAgain;
      return;
    }
    const int aim = window->first + std::min((window->last - window->first) / 2, longestAim);
    tapAt_ = now + aim * double{engine::Time::kFixedDeltaTime} + model_->drawTimingErrorMs() / 1000;
  }
  if (!tapAt_ || now < *tapAt_) return;
  tapAt_.reset();
  tapPlayField();
}
