#include "audio/SwitchMirror.h"

void SwitchMirror::update() {
  if (original && copy && copy->activeSelf() != original->activeSelf()) copy->setActive(original->activeSelf());
}
