/*
 * Compares the two objects' own active flags on each update and writes to the copy only when they
 * differ.
 */
#include "audio/SwitchMirror.h"

#include "engine/core/RequiredRefs.h"

void SwitchMirror::update() {
  if (engine::present(*this, "original", original) && engine::present(*this, "copy", copy) &&
      copy->activeSelf() != original->activeSelf())
    copy->setActive(original->activeSelf());
}

void SwitchMirror::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("original", original);
  refs.need("copy", copy);
}
