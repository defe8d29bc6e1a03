#include "missions/Mission.h"

#include <algorithm>

#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "missions/MissionDonePanel.h"

using engine::Prefs;

namespace {

constexpr int kFirstEvent = 1;
constexpr int kStageToReach = 4;
constexpr int kAppleRun = 4;
constexpr int kWordLength = 3;
constexpr int kBallsToCollect = 50;

// One step of the chain: the event it belongs to, what passes it and what passing it does
// besides moving on. A claim step passes once its claim has been earned, and pays through the
// done pop-up.
enum class Kind { Task, Claim };
struct Step {
  int event;
  Kind kind;
  bool (*condition)();
  void (*onPassing)();
  int (*count)() = nullptr;  // how far a task has come toward `goal`, shown in the mission list
  int goal = 0;
};

bool claimEarned() { return Mission::AdwatchDone; }
bool wordCollected(const char* wordKey) { return Prefs::getInt(wordKey) == kWordLength; }
void nothingMore() {}
int highestStage() { return StoredNumbers::stage(); }
int appleRun() { return Mission::KnifeContinuity; }


// In the order the chain runs, so that steps whose conditions already hold pass in one frame.
constexpr Step kSteps[] = {
    {1, Kind::Task, [] { return highestStage() == kStageToReach; }, nothingMore, highestStage, kStageToReach},
    {2, Kind::Claim, claimEarned, nothingMore},
    {3, Kind::Task, [] { return appleRun() >= kAppleRun; }, [] { Mission::KnifeContinuity = 0; }, appleRun, kAppleRun},
    {4, Kind::Task, [] { return wordCollected(Keys::AIM); }, nothingMore, [] { return Prefs::getInt(Keys::AIM); },
     kWordLength},
    {5, Kind::Claim, claimEarned, nothingMore},
    {6, Kind::Task, [] { return Prefs::getInt(Keys::Ball) >= kBallsToCollect; }, nothingMore,
     [] { return Prefs::getInt(Keys::Ball); }, kBallsToCollect},
    {7, Kind::Task, [] { return wordCollected(Keys::WAR); }, nothingMore, [] { return Prefs::getInt(Keys::WAR); },
     kWordLength},
    {8, Kind::Task, [] { return wordCollected(Keys::WOW); }, nothingMore, [] { return Prefs::getInt(Keys::WOW); },
     kWordLength},
    {9, Kind::Claim, claimEarned, nothingMore},
};

int currentEvent() { return Prefs::getInt(Keys::Event); }

}  // namespace

bool Mission::taskProgress(int event, int& count, int& goal) {
  for (const Step& step : kSteps) {
    if (step.event != event || !step.count) continue;
    goal = step.goal;
    // A count past its goal (stage 5 reached while the first task waits for stage 4) reads as the goal.
    count = std::clamp(step.count(), 0, goal);
    return true;
  }
  return false;
}

void Mission::resetRunState() {
  Instance = nullptr;
  KnifeContinuity = 0;
  IsTouchOnAppleLast = false;
  AdwatchDone = false;
  MissionAd = false;
}

void Mission::awake() {
  Instance = this;
  if (currentEvent() == 0) Prefs::setInt(Keys::Event, kFirstEvent);
}

void Mission::onEnable() { showTicks(); }

void Mission::update() { checkEvents(); }

Mission::Inputs Mission::currentInputs() { return {Prefs::changeCount(), KnifeContinuity, AdwatchDone}; }

void Mission::checkEvents() {
  if (checked_ == currentInputs()) return;
  // Only passing a step moves the event on, so it is read again after each pass alone.
  int event = currentEvent();
  for (const Step& step : kSteps) {
    if (event != step.event || !step.condition()) continue;
    step.onPassing();
    if (step.kind == Kind::Claim)
      claim();
    else
      pass();
    event = currentEvent();
  }
  checked_ = currentInputs();
}

void Mission::pass() {
  Prefs::setInt(Keys::Event, currentEvent() + 1);
  refreshList();
}

// The reward that showing the pop-up pays and the next event number are saved together.
void Mission::claim() {
  Prefs::Batch claimed;
  if (engine::present(*this, "DonePopUp", DonePopUp)) DonePopUp->setActive(true);
  MissionAd = false;
  AdwatchDone = false;
  pass();
}

// Showing the list again makes every tile take in the new event number.
void Mission::refreshList() {
  if (gameObject().childCount() > 0) {
    engine::GameObject& list = gameObject().child(0);
    if (list.activeSelf()) {
      list.setActive(false);
      list.setActive(true);
    }
  }
  showTicks();
}

void Mission::showTicks() {
  int finished = currentEvent() - 1;
  for (int i = 0; i < finished && i < static_cast<int>(Tic.size()); ++i)
    if (engine::present(*this, "Tic", Tic[static_cast<size_t>(i)])) Tic[static_cast<size_t>(i)]->setActive(true);
}

void Mission::ONclickAdMission([[maybe_unused]] engine::ui::Button& AdButton) { AdwatchDone = true; }

void Mission::OnDone2x() {
  if (engine::present(*this, "MissionDonePanel", MissionDonePanel)) MissionDonePanel->ONReward2x();
}

void Mission::requiredRefs(engine::RequiredRefs& refs) const {
  refs.needEach("Tic", Tic);
  refs.need("Reward", Reward);
  refs.need("MissionDonePanel", MissionDonePanel);
  refs.need("DonePopUp", DonePopUp);
}
