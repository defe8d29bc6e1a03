#pragma once
// The loading screen: after launch it shows a random tip for 3 seconds; every later scene load
// removes it at once.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

class loadingPanel : public engine::Behaviour<loadingPanel> {
 public:
  loadingPanel() { invokable("SetFalse", &loadingPanel::SetFalse); }

  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::ui::Text> TipText;
  std::vector<std::string> Tips;
  static inline bool started = false;
  static inline bool OnAppOpenUpdate = false;

  void start() override { showLoading(); }
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

 private:
  void showLoading();
  void SetFalse();
};
