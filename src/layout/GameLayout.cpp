#include "layout/GameLayout.h"

namespace tarvelo {

engine::Game gameDefinition() {
  engine::Game game;
  game.layout = [](engine::Scene&) {};
  game.resetRunState = [] {};
  return game;
}

}  // namespace tarvelo
