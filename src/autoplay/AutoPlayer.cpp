#include "autoplay/AutoPlayer.h"

#include <charconv>
#include <cstdio>

#include "autoplay/ThrowPlanner.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/PlayFieldGeometry.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/calculation.h"
#include "missions/Mission.h"
#include "screens/WinPanel.h"

namespace {

// After a press, the bot waits for the screen to react before it presses again.
constexpr int kFramesAfterPress = 12;
// The speed must hold for a few frames: a changing speed may end in a sudden reversal.
constexpr int kSteadyFramesBeforeThrow = 3;
constexpr engine::Vec2 kPlayFieldPoint{540, 1650};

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

int starsShownOn(engine::GameObject& results) {
  int stars = 0;
  for (const char* name : {"Card/Star1", "Card/Star2", "Card/Star3"})
    if (engine::GameObject* star = results.find(name)) stars += star->activeSelf();
  return stars;
}

}  // namespace

void AutoPlayer::press(engine::GameObject& element) {
  engine::ui::Rect rect = engine::ui::canvasRect(element);
  engine::Input::queuePointerPress({rect.x + rect.width / 2, rect.y + rect.height / 2});
  cooldownFrames_ = kFramesAfterPress;
}

bool AutoPlayer::pressIfShown(std::string_view path) {
  engine::GameObject* element = scene().find(path);
  if (!element || !element->activeInHierarchy()) return false;
  press(*element);
  return true;
}

void AutoPlayer::update() {
  ++frames_;
  if (cooldownFrames_ > 0) {
    --cooldownFrames_;
    return;
  }
  if (handleScreens()) return;
  playPhase();
}

// The screens in front of play, topmost first; true when one of them needed the bot.
bool AutoPlayer::handleScreens() {
  if (engine::GameObject* loading = scene().find("Canvas/LoadingScreen/Loading"); loading && loading->activeInHierarchy())
    return true;
  if (pressIfShown("Canvas/Update/UpdatePanel/Card/Back")) return true;
  Manager* manager = Manager::Instance.get();
  if (manager && engine::present(*manager, "GameAd", manager->GameAd) && manager->GameAd->activeInHierarchy()) {
    pressIfShown("Canvas/GameAd/Card/Close");
    return true;
  }
  // A window that lost the focus paused play; the bot plays on.
  if (pressIfShown("Canvas/Pause/PausePanel/Card/Resume")) return true;
  Mission* missions = Mission::Instance.get();
  if (missions && engine::present(*missions, "DonePopUp", missions->DonePopUp) &&
      missions->DonePopUp->activeInHierarchy()) {
    pressIfShown("Canvas/Missions/DonePopUp/Card/Close");
    return true;
  }
  if (manager && engine::present(*manager, "FillTimmer", manager->FillTimmer) &&
      manager->FillTimmer->activeInHierarchy()) {
    if (!failureCounted_) ++record_.failures;
    failureCounted_ = true;
    if (!pressIfShown("Canvas/FillTimmer/Card/BuyPanel/Buy")) pressIfShown("Canvas/FillTimmer/Card/Back");
    return true;
  }
  if (manager && engine::present(*manager, "GameOverPanel", manager->GameOverPanel) &&
      manager->GameOverPanel->activeInHierarchy()) {
    // Its controls take no press for a moment after it opens.
    const auto* guard = manager->GameOverPanel->getComponent<engine::ui::PressGuard>();
    if (guard && guard->cover && guard->cover->activeSelf()) return true;
    if (!failureCounted_) ++record_.failures;
    failureCounted_ = false;
    ++record_.attempts;
    pressIfShown("Canvas/GameOverPanel/Card/Restart");
    return true;
  }
  if (manager && engine::present(*manager, "WinPanel", manager->WinPanel) && manager->WinPanel->activeInHierarchy()) {
    finishStage(*manager->WinPanel);
    return true;
  }
  if (pressIfShown("Canvas/MenuPanel/Play")) return true;
  return false;
}

void AutoPlayer::finishStage(engine::GameObject& results) {
  if (!resultsCounted_) {
    resultsCounted_ = true;
    auto* panel = results.getComponent<WinPanel>();
    record_.stage = panel && panel->win == 2 ? 100 : calculation::Stage - 1;
    if (panel && engine::present(*panel, "rewardText", panel->rewardText)) {
      const std::string& shown = panel->rewardText->text;
      std::from_chars(shown.data(), shown.data() + shown.size(), record_.apples);
    }
    record_.stars = starsShownOn(results);
    std::printf("stage %d: attempts %d, throws %d, failures %d, apples %d, stars %d\n", record_.stage,
                record_.attempts, record_.throws, record_.failures, record_.apples, record_.stars);
    std::fflush(stdout);
    ++completed_;
    totals_.attempts += record_.attempts;
    totals_.throws += record_.throws;
    totals_.failures += record_.failures;
    totals_.apples += record_.apples;
    totals_.stars += record_.stars;
    if (stagesToPlay > 0 && completed_ >= stagesToPlay) {
      printSummary();
      engine::Platform::quit();
      return;
    }
  }
  if (pressIfShown("Canvas/WinPanel/Card/Next")) {
    record_ = {};
    resultsCounted_ = false;
    failureCounted_ = false;
  }
}

void AutoPlayer::playPhase() {
  Manager* manager = Manager::Instance.get();
  TargetRotation* target = TargetRotation::Instance.get();
  Movement* holder = Movement::Instance.get();
  if (!manager || !target || !holder || manager->pause || !manager->TapAfterscnds || !holder->Knife) return;
  auto* knife = holder->Knife->getComponent<Knife>();
  if (!knife || knife->AddForce) return;
  engine::Vec3 position = holder->Knife->position();
  if ((position - geometry::kThrowingPosition).squaredLength() > 1e-6f) return;  // still on its way back

  float speed = target->turningSpeed();
  bool right = target->turnsClockwise();
  if (speed != lastSpeed_ || right != lastRight_) {
    lastSpeed_ = speed;
    lastRight_ = right;
    steadyFrames_ = 0;
    return;
  }
  if (++steadyFrames_ < kSteadyFramesBeforeThrow) return;
  autoplay::TargetMotion motion{target->gameObject().transform.localEulerAngles.z, right ? -speed : speed};
  autoplay::Flight flight{position.xy(), knife->Force};
  if (!autoplay::throwIsSafe(motion, flight, hazardsOn(*target))) return;
  engine::Input::queuePointerPress(kPlayFieldPoint);
  ++record_.throws;
  failureCounted_ = false;
  cooldownFrames_ = 2;
}

void AutoPlayer::printSummary() const {
  std::printf("autoplay: %d stages, %d attempts, %d throws, %d failures, %d apples, %d stars, %ld frames\n", completed_,
              totals_.attempts, totals_.throws, totals_.failures, totals_.apples, totals_.stars, frames_);
  std::fflush(stdout);
}
