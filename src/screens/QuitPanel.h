#pragma once
// The quit confirmation: on the home menu its confirm control quits the game; during play it
// returns to the home screen, and the same stage starts again from its first phase.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class QuitPanel : public engine::Behaviour<QuitPanel> {
 public:
  engine::Ref<engine::GameObject> MenuPanel;

  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnCLickBack();
  void OnClickCancel() { gameObject().setActive(false); }

  // Back to the home screen from play; the next play starts the same stage from its first phase.
  static void leavePlay();
};
