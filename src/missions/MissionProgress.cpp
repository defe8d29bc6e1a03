/*
 * Refreshes the row's progress label on every update, writing to the label or its object only when
 * something has changed.
 */
#include "missions/MissionProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredRefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "missions/Mission.h"

void MissionProgress::update() {
  if (!engine::present(*this, "label", label)) return;
  int count = 0, goal = 0;
  // Progress is asked for only when the stored event is this row's; a false answer from
  // taskProgress hides the label too.
  const bool shown = engine::Prefs::getInt(Keys::Event) == event && Mission::taskProgress(event, count, goal);
  engine::GameObject& holder = label->gameObject();
  if (holder.activeSelf() != shown) holder.setActive(shown);
  if (shown) {
    const std::string text = std::to_string(count) + "/" + std::to_string(goal);
    if (label->text != text) label->text = text;
  }
}

void MissionProgress::requiredRefs(engine::RequiredRefs& refs) const { refs.need("label", label); }
