// The settings panel: the sound and vibration switches, and the spot where the language
// selector is put at scene start.
#include "audio/soundManager.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/FirebaseAuthPhone.h"

using namespace engine;

namespace {

// Assembles the panel from a modal card, captioned rows and toggles, then connects it to the given
// soundManager in both directions. Presses go from a toggle's button to a manager handler, and the
// manager receives the toggle objects that represent the state. settingRow makes the backing and
// caption, and switchIn fixes the placing shared by both toggles.
GameObject& settingRow(GameObject& card, const std::string& name, const std::string& caption, float top) {
  GameObject& row = ui::create(card, name);
  ui::place(row, ui::kTop, {760, 150}, {0, top});
  ui::addImage(row, palette::kPanelEdge, 40).raycastTarget = false;
  ui::Text& text = widgets::localised(widgets::label(row, "Caption", caption, 56, ui::kLeft, {440, 120}, {50, 0}));
  text.align = ui::TextAlign::Left;
  return row;
}

// The row's switch at its right end; both switches look alike, grey with a struck icon while off.
widgets::Toggle switchIn(GameObject& row, std::string onSprite, std::string offSprite, Colour colour) {
  return widgets::toggle(row, "Switch", std::move(onSprite), std::move(offSprite), colour, ui::kRight, 120, {-20, 0});
}

}  // namespace

namespace layout {

// The panel is the parent of the modal's card; it gets SettingPanel, is hidden by Back and is
// returned to the caller. The manager must outlive neither button by contract here, since the
// handlers are bound through a Ref and not a plain reference.
GameObject& buildSettings(GameObject& canvas, soundManager& sounds) {
  GameObject& card = widgets::modal(canvas, "SettingsPanel", {880, 1000});
  GameObject& panel = *card.parent();
  panel.addComponent<SettingPanel>();
  widgets::localised(widgets::label(card, "Title", "Setting", 80, ui::kTop, {800, 120}, {0, 50}, palette::kYellow));

  Ref<soundManager> soundSwitches(sounds);
  GameObject& soundRow = settingRow(card, "SoundRow", "Sound", 220);
  widgets::Toggle sound = switchIn(soundRow, "Icon_Sound", "Icon_SoundOff", palette::kGreen);
  sound.button.onClick = widgets::calling(soundSwitches, &soundManager::OnClickMutSound);
  // Sound registers both faces of its toggle, one in each list, at the end of whatever the lists
  // already hold.
  sounds.ON.emplace_back(sound.on);
  sounds.mutesound.emplace_back(sound.off);

  GameObject& vibrationRow = settingRow(card, "VibrationRow", "Vibration", 400);
  widgets::Toggle vibration = switchIn(vibrationRow, "Icon_Vibration", "Icon_VibrationOff", palette::kBlue);
  vibration.button.onClick = widgets::calling(soundSwitches, &soundManager::OnClickVabMute);
  // For vibration the manager is given the off face alone, and assignment replaces an earlier one.
  sounds.VabMuteSprite = vibration.off;

  GameObject& languageSpot = ui::create(card, "LanguageSpot");
  // An empty slot of a row's size, one 180 step below the vibration row: 400 + 180 = 580.
  ui::place(languageSpot, ui::kTop, {760, 150}, {0, 580});

  Ref<GameObject> self(panel);
  GameObject& back = ui::create(card, "Back");
  ui::place(back, ui::kBottom, {420, 140}, {0, -60});
  widgets::localised(ui::addButton(back, "Back", palette::kPink)).onClick = widgets::hiding(self);
  return panel;
}

}  // namespace layout
