/*
 * Settles which stage is to be played, then writes its number and marks the current phase on the
 * play screen. The stage lives in calculation::Stage, where 0 means none chosen yet.
 */
#include "screens/StageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredRefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"

namespace {
constexpr engine::Colour kCurrentPhase{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}

// The store is repaired first, so the second line cannot copy a 0. A stage already chosen is kept,
// which makes repeated calls harmless.
void StageManager::loadCurrentStage() {
  if (StoredNumbers::stage() == 0) StoredNumbers::setStage(StoredNumbers::kFirstStage);
  if (calculation::Stage == 0) calculation::Stage = StoredNumbers::stage();
}

void StageManager::start() {
  loadCurrentStage();
  if (engine::present(*this, "StageText", StageText)) StageText->text = std::to_string(calculation::Stage);
  if (calculation::Phase < 0 || calculation::Phase >= static_cast<int>(Phase.size())) return;
  const engine::Ref<engine::ui::Image>& current = Phase[static_cast<size_t>(calculation::Phase)];
  if (engine::present(*this, "Phase", current)) {
    engine::ui::Image* mark = current.get();
    engine::Vec3& scale = mark->gameObject().transform.localScale;
    // Added to the existing scale, so a mark at 1 becomes 2; a second run on the same mark would
    // enlarge it again.
    scale.x += 1;
    scale.y += 1;
    mark->setColour(kCurrentPhase);
  }
}

void StageManager::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("StageText", StageText);
  refs.needEach("Phase", Phase);
}
