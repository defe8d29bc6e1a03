#pragma once
// The mission controller: the chain of nine missions, whose whole state is the stored event
// number. Each frame in which a stored key or the apple run moved, it checks the current mission,
// moves the chain on, and pays each tile's claim through the done pop-up. Throws and pick-ups
// feed the apple run (KnifeContinuity, IsTouchOnAppleLast).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class MissionDonePanel;

class Mission : public engine::Behaviour<Mission> {
 public:
  static inline engine::Ref<Mission> Instance;
  static inline int KnifeContinuity = 0;
  static inline bool IsTouchOnAppleLast = false;
  static inline bool AdwatchDone = false;  // the current claim has been earned
  static inline bool MissionAd = false;

  std::vector<engine::Ref<engine::GameObject>> Tic;  // one tick per event, shown once it is done
  engine::Ref<engine::ui::Text> Reward;               // its text sets what every claim pays
  engine::Ref<::MissionDonePanel> MissionDonePanel;
  engine::Ref<engine::GameObject> DonePopUp;

  static void resetRunState();
  // How far the task of `event` has come, against its goal; false for claim steps and others.
  static bool taskProgress(int event, int& count, int& goal);

  void awake() override;
  void onEnable() override;
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  // The tiles' claim buttons: the press itself earns the claim, whichever tile's button it was.
  void ONclickAdMission(engine::ui::Button& AdButton);
  void OnDone2x();

 private:
  void checkEvents();
  void pass();
  void claim();
  void refreshList();
  void showTicks();

  // What the steps' conditions read, as the last check left it: while none of it moved, no
  // condition can have come to hold, and the frame's check is skipped.
  struct Inputs {
    std::uint64_t prefsChanges;
    int knifeContinuity;
    bool adwatchDone;
    bool operator==(const Inputs&) const = default;
  };
  static Inputs currentInputs();
  std::optional<Inputs> checked_;
};
