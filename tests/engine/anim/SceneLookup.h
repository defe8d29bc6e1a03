#pragma once
// Finds an object of the harness's scene by path, failing the test loudly when it is missing.
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "support/Harness.h"

inline engine::GameObject& object(testing_support::Harness& harness, const std::string& path) {
  engine::GameObject* found = harness.scene().find(path);
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}
