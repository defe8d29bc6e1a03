#pragma once
// The more-games panel: eight buttons, each opening the link of one promoted game from the
// settings.
#include "engine/core/Behaviour.h"

class More_game : public engine::Behaviour<More_game> {
 public:
  void OpenGame1();
  void OpenGame2();
  void OpenGame3();
  void OpenGame4();
  void OpenGame5();
  void OpenGame6();
  void OpenGame7();
  void OpenGame8();
};
