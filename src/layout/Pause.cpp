// The pause: its control at the top of the play screen, and the panel with the chosen knife, the
// sound and vibration switches (the same switches as the settings panel's), Resume and Home.
#include "audio/SwitchMirror.h"
#include "audio/soundManager.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/PausePanel.h"
#include "screens/UIManager.h"

using namespace engine;

namespace {

constexpr Vec2 kCard{820, 1100};
constexpr float kSwitchSide = 150;
constexpr float kSwitchApart = 150;  // each switch's centre from the card's middle

// "Your knife" with the chosen knife lying beside it: the third knife image.
void knifeRow(GameObject& card, UIManager& controller) {
  GameObject& row = ui::create(card, "KnifeRow");
  ui::place(row, ui::kTop, {700, 190}, {0, 190});
  ui::addImage(row, palette::kPanelEdge, 40).raycastTarget = false;
  ui::Text& caption =
      widgets::localised(widgets::label(row, "Caption", "Your knife", 48, ui::kLeft, {330, 120}, {40, 0}));
  caption.align = ui::TextAlign::Left;
  ui::Image& knife = widgets::icon(row, "TopKnife", "Knife_13", ui::kRight, {60, 240}, {-150, 0});
  knife.gameObject().getComponent<ui::RectTransform>()->movePivot(ui::kCentre);
  knife.gameObject().transform.localEulerAngles.z = 70;
  controller.TopKnife = knife;
}

// A switch with its caption under it, `side` -1 left of the middle, 1 right of it.
widgets::Toggle captionedSwitch(GameObject& card, const std::string& name, const std::string& caption,
                                std::string onSprite, std::string offSprite, Colour colour, float side) {
  const float x = side * kSwitchApart;
  widgets::Toggle toggle =
      widgets::toggle(card, name, std::move(onSprite), std::move(offSprite), colour, ui::kTop, kSwitchSide, {x, 430});
  widgets::localised(widgets::label(card, name + "Caption", caption, 40, ui::kTop, {280, 64}, {x, 590}, palette::kMuted));
  return toggle;
}

void switches(GameObject& card, soundManager& sounds) {
  Ref<soundManager> soundSwitches(sounds);
  widgets::Toggle sound =
      captionedSwitch(card, "Sound", "Sound", "Icon_Sound", "Icon_SoundOff", palette::kGreen, -1);
  sound.button.onClick = widgets::calling(soundSwitches, &soundManager::OnClickMutSound);
  sounds.ON.emplace_back(sound.on);
  sounds.mutesound.emplace_back(sound.off);

  widgets::Toggle vibration =
      captionedSwitch(card, "Vibration", "Vibration", "Icon_Vibration", "Icon_VibrationOff", palette::kBlue, 1);
  vibration.button.onClick = widgets::calling(soundSwitches, &soundManager::OnClickVabMute);
  // The sound manager keeps one vibration indicator, the settings panel's; this one follows it.
  auto& mirror = vibration.button.gameObject().addComponent<SwitchMirror>();
  mirror.original = sounds.VabMuteSprite;
  mirror.copy = vibration.off;
}

}  // namespace

namespace layout {

void buildPause(GameObject& canvas, GameObject& hud, UIManager& controller, soundManager& sounds) {
  GameObject& holder = ui::create(canvas, "Pause");
  auto& pause = holder.addComponent<PausePanel>();
  pause.MenuPanel = controller.MenuPanel;
  Ref<PausePanel> handler(pause);

  // No pop-in: animations stand still with game time.
  GameObject& card = widgets::modal(holder, "PausePanel", kCard);
  widgets::localised(widgets::label(card, "Title", "Paused", 84, ui::kTop, {740, 120}, {0, 50}, palette::kYellow));
  knifeRow(card, controller);
  switches(card, sounds);
  widgets::cardButton(card, "Resume", "Resume", palette::kGreen, -240).onClick =
      widgets::calling(handler, &PausePanel::OnClickResume);
  widgets::cardButton(card, "Home", "Home", palette::kPink, -60).onClick = widgets::calling(handler, &PausePanel::OnClickHome);

  widgets::iconButton(hud, "PauseButton", "Icon_Pause", palette::kPanelEdge, ui::kTop, 110, {0, 35}).onClick =
      widgets::calling(handler, &PausePanel::OnClickPause);
}
}  // namespace layout
