#pragma once
// The promotion panel: while it is shown game time stands still, and it promotes one of the
// games from the settings, picked anew at random each time, with a button that opens its link.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class GameAd : public engine::Behaviour<GameAd> {
 public:
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Text> Title;
  engine::Ref<engine::ui::Text> _Disc;
  std::vector<std::string> Icons;  // sprite names, one per promoted game, in the settings' order

  void onEnable() override;
  void onDisable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnClickAd();

 private:
  std::string Link;
  std::vector<std::string> Titles;
  std::vector<std::string> Dics;
  std::vector<std::string> Links;
};
