#pragma once
// The screen controller: at every scene load it decides between the home screen and play,
// puts the chosen knife on the three knife images, fills the home labels and the free-life
// indicator, and answers the back key.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "screens/KnifeImages.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class TargetRotation;

class UIManager : public engine::Behaviour<UIManager>, public KnifeImages {
 public:
  static inline engine::Ref<UIManager> Instance;

  std::vector<std::string> Knife;  // the knife catalogue, by sprite name
  engine::Ref<engine::ui::Text> Stage;
  engine::Ref<engine::ui::Text> Score;
  engine::Ref<engine::ui::Text> lifeLeft;
  engine::Ref<engine::GameObject> freeHtYes, freeHtNo;
  engine::Ref<TargetRotation> Target;
  engine::Ref<engine::GameObject> MenuPanel;
  engine::Ref<engine::GameObject> levelPanel;
  engine::Ref<engine::GameObject> QuitPanel;  // what the back key toggles
  engine::Ref<engine::GameObject> scoreText;  // the apple pop-up label
  engine::Ref<engine::GameObject> Panel;      // the settings panel, once shown

  void awake() override;
  void start() override;
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  // The home menu's play control: starts the current stage as a reload with play under way does.
  void OnClickPlay();

 private:
  void startPlay();
};
