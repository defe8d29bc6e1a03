// Setting up one phase on the target from the stage table: counters, entrance animation,
// letter tile, knife count, stuck knives, rim apples, obstacle pieces and the bonus group.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Manager.h"
#include "gameplay/StageTable.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/LetterEvents.h"
#include "gameplay/state/calculation.h"

using engine::Prefs;

namespace {
constexpr float kTapsAcceptedAfter = 0.2f;
constexpr int kBonusGroupValue = 5;
}  // namespace

// Lays out a phase in an order that matters: counters are cleared before anything adds to them,
// the knife count is known before Manager hands out a knife, and apples are counted only after the
// draws have settled which are visible.
void TargetRotation::OnPlay() {
  // Score and stage totals run on through phases 1 to 3 and start afresh only at phase 0.
  if (calculation::Phase == 0) {
    calculation::score = calculation::AppleNumber = 0;
    calculation::TotalPointInLevel = calculation::TotalAppleInLevel = 0;
  }
  Manager* manager = Manager::Instance.get();
  if (manager) manager->invoke("trueTap", kTapsAcceptedAfter);

  ownAnimator_ = gameObject().getComponent<engine::Animator>();
  if (ownAnimator_) ownAnimator_->play("come" + std::to_string(engine::Random::range(1, 4)));
  isStarted = true;
  calculation::TatalAppleByPhase = calculation::GainAppleByPhase = 0;
  // Must come before createKnife below, which already counts the first knife into
  // TatalKnifeByPhase.
  calculation::TatalKnifeByPhase = calculation::GainKnifeByPhase = 0;

  placeLetterTile();

  // Without a table entry KnifeNum keeps its present value, and no obstacle, apple or stuck knife
  // is drawn.
  const StageEntry* entry = StageTable::find(calculation::Stage, calculation::Phase);
  if (entry) {
    for (int action : entry->obstacleActions) applyObstacleAction(action);
    KnifeNum = entry->knives;
  }
  Instance = this;
  if (manager) {
    manager->KnifeNum = KnifeNum;
    // Handing out the first knife lowers manager->KnifeNum by one, and SetupKnifeHide relies on
    // the lowered number.
    manager->createKnife();
    manager->SetupKnifeHide();
  }
  // This is the target's own KnifeNum, still the full count of the phase.
  calculation::TotalPointInLevel += KnifeNum;

  if (entry) {
    // Draws can hit the same apple twice, so the table gives an upper limit: three draws landing
    // on slots 4, 1 and 4 show two apples.
    for (int draw = 0; draw < entry->appleDraws && !AppleStable.empty(); ++draw) {
      auto& apple = AppleStable[static_cast<size_t>(engine::Random::index(AppleStable.size()))];
      if (engine::present(*this, "AppleStable", apple)) apple->setActive(true);
    }
    for (int draw = 0; draw < entry->stuckDraws && !KnifeStable.empty(); ++draw) {
      auto& stuck = KnifeStable[static_cast<size_t>(engine::Random::index(KnifeStable.size()))];
      if (engine::present(*this, "KnifeStable", stuck)) stuck->setActive(true);
    }
  }
  InitialAngle = RotAngle + 2;
  ChildAnim = gameObject().childCount() > 0 ? gameObject().child(0).getComponent<engine::Animator>() : nullptr;

  // Counts what is active rather than the draws, so repeated draws are not counted twice and
  // apples that were already active are included.
  for (auto& apple : AppleStable)
    if (engine::present(*this, "AppleStable", apple) && apple->activeSelf()) {
      calculation::TotalAppleInLevel += 1;
      calculation::TatalAppleByPhase += 1;
    }
  if (engine::Random::range(0, 4) == 0 && engine::present(*this, "Apple5", Apple5)) {
    Apple5->setActive(true);
    // The group counts as 5 at once, the value Apple pays for a tile under "Apple5".
    calculation::TotalAppleInLevel += kBonusGroupValue;
    calculation::TatalAppleByPhase += kBonusGroupValue;
  }
  invoke("changer", static_cast<float>(engine::Random::range(4, 8)));
}

// Shows the next missing letter of the running word event, in phase 0 only. The stored counter is
// the index: at 1 the second letter is offered, and from 3 on no tile appears.
void TargetRotation::placeLetterTile() {
  const LetterEvent* letterEvent = letterEventFor(Prefs::getInt(Keys::Event));
  if (!letterEvent || Letter.empty()) return;
  const engine::Ref<engine::GameObject>& drawn = Letter[static_cast<size_t>(engine::Random::index(Letter.size()))];
  if (calculation::Phase != 0 || !engine::present(*this, "Letter", drawn)) return;
  engine::GameObject* slot = drawn.get();
  int collected = Prefs::getInt(letterEvent->wordKey);
  if (collected < 0 || collected > 2) return;
  std::string letter = letterEvent->letters[static_cast<size_t>(collected)];
  // Checked before the slot is activated, so a letter without a listed sprite leaves no tile
  // showing a wrong one. Apple later compares this sprite name with the word's letters.
  if (std::find(Lettersprites.begin(), Lettersprites.end(), letter) == Lettersprites.end()) return;
  slot->setActive(true);
  if (slot->childCount() > 0)
    if (auto* renderer = slot->child(0).getComponent<engine::SpriteRenderer>()) renderer->sprite = letter;
}

// The number picks the piece and its sign the state: 2 shows Obsticles2, -2 hides it, and 0 or
// anything beyond 3 either way is ignored. Actions run in table order, so a later one for the same
// piece wins.
void TargetRotation::applyObstacleAction(int action) {
  const engine::Ref<engine::GameObject>* pieces[] = {&Obsticles1, &Obsticles2, &Obsticles3};
  const char* names[] = {"Obsticles1", "Obsticles2", "Obsticles3"};
  int piece = action < 0 ? -action : action;
  if (piece < 1 || piece > 3) return;
  if (engine::present(*this, names[piece - 1], *pieces[piece - 1])) (*pieces[piece - 1])->setActive(action > 0);
}
