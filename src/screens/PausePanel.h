#pragma once
// The pause over play: while its panel (the first child of its object) is shown, game time
// stands still. Resume goes back to the game; Home leaves play for the home screen the way the
// quit confirmation does. It opens from its button on the play screen, and by itself when the
// window loses the focus during play, unless a share is waiting for the focus to come back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PausePanel : public engine::Behaviour<PausePanel> {
 public:
  engine::Ref<engine::GameObject> MenuPanel;  // the home menu: while it is shown nothing is in play

  void onApplicationFocus(bool focus) override;
  void onDestroy() override;

  void OnClickPause();
  void OnClickResume();
  void OnClickHome();

  bool isOpen() const;

 private:
  engine::GameObject* panel() const;
  bool playUnderWay() const;
  void setOpen(bool open);
};
