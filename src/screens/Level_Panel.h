#pragma once
// The stage pages: a slider that brings one page of stage buttons into view at a time, moved
// page by page with the left and right arrows, and the handler of the pages' stage buttons.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Button;
}

class Level_Panel : public engine::Behaviour<Level_Panel> {
 public:
  Level_Panel() { invokable("Anim", &Level_Panel::Anim); }

  engine::Ref<engine::ui::Button> LeftButton, RightButton;
  engine::Ref<engine::GameObject> Levelslider;
  float sliderspeed = 1;    // the most the slider moves per tick of 0.05 s, in local units
  std::vector<float> Xpos;  // the slider's local x for each page, in arrow order

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnclickLevel(const std::string& label);
  void OnclickLeft();
  void OnclickRight();

 private:
  // Where currentPos sits in Xpos; -1 while the slider rests on none of them.
  int restingPage() const;
  void slideTo(int page);
  void Anim();

  float currentPos = 0;
  int Index = 0;
};
