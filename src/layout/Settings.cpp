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

// Builds the panel top down on a modal card and wires it to the soundManager passed in.
// buildSettings lays out each row with settingRow, puts a button in it with switchButton, binds
// that button to a soundManager handler and hands the manager the images that stand for the
// switch's state. After that the manager and this code share those objects, and nothing here reads
// the switch state itself.
GameObject& settingRow(GameObject& card, const std::string& name, const std::string& caption, float top) {
  GameObject& row = ui::create(card, name);
  ui::place(row, ui::kTop, {760, 150}, {0, top});
  ui::addImage(row, palette::kPanelEdge, 40).raycastTarget = false;
  ui::Text& text = widgets::localised(widgets::label(row, "Caption", caption, 56, ui::kLeft, {440, 120}, {50, 0}));
  text.align = ui::TextAlign::Left;
  return row;
}

ui::Button& switchButton(GameObject& row, Colour colour) {
  GameObject& element = ui::create(row, "Switch");
  ui::place(element, ui::kRight, {120, 120}, {-20, 0});
  ui::addImage(element, colour, 60);
  return element.addComponent<ui::Button>();
}

}  // namespace

namespace screens {

// Returns the card's parent, not the card, because the parent is what carries SettingPanel and
// what Back hides. The sound images are appended to lists while VabMuteSprite is assigned, so a
// second call on one manager would grow the lists but replace the vibration image.
GameObject& buildSettings(GameObject& canvas, soundManager& sounds) {
  GameObject& card = widgets::modal(canvas, "SettingsPanel", {880, 1000});
  GameObject& panel = *card.parent();
  panel.addComponent<SettingPanel>();
  widgets::localised(widgets::label(card, "Title", "Setting", 80, ui::kTop, {800, 120}, {0, 50}, palette::kYellow));

  Ref<soundManager> soundSwitches(sounds);
  GameObject& soundRow = settingRow(card, "SoundRow", "Sound", 220);
  ui::Button& soundSwitch = switchButton(soundRow, palette::kGreen);
  soundSwitch.onClick = widgets::calling(soundSwitches, &soundManager::OnClickMutSound);
  sounds.ON.emplace_back(
      widgets::icon(soundSwitch.gameObject(), "On", "Icon_Sound", ui::kCentre, {76, 76}).gameObject());
  GameObject& soundOff =
      widgets::icon(soundSwitch.gameObject(), "Off", "Icon_SoundOff", ui::kCentre, {76, 76}).gameObject();
  // Both icons sit at the same centre, so the off one starts inactive to leave only the on icon
  // showing.
  soundOff.setActive(false);
  sounds.mutesound.emplace_back(soundOff);

  GameObject& vibrationRow = settingRow(card, "VibrationRow", "Vibration", 400);
  ui::Button& vibrationSwitch = switchButton(vibrationRow, palette::kBlue);
  vibrationSwitch.onClick = widgets::calling(soundSwitches, &soundManager::OnClickVabMute);
  widgets::icon(vibrationSwitch.gameObject(), "On", "Icon_Vibration", ui::kCentre, {76, 76});
  // Vibration needs just one object to flip: this cover stretches over the whole switch with its
  // own background, hiding the blue face and the on icon beneath it.
  GameObject& vibrationOff = ui::create(vibrationSwitch.gameObject(), "Off");
  ui::stretch(vibrationOff);
  ui::addImage(vibrationOff, palette::kPanelEdge, 60).raycastTarget = false;
  widgets::icon(vibrationOff, "Icon", "Icon_VibrationOff", ui::kCentre, {76, 76});
  vibrationOff.setActive(false);
  sounds.VabMuteSprite = vibrationOff;

  GameObject& languageSpot = ui::create(card, "LanguageSpot");
  // Continues the rows' 180 step (220, 400, 580) at their size, so a 150-high row leaves a gap of
  // 30.
  ui::place(languageSpot, ui::kTop, {760, 150}, {0, 580});

  Ref<GameObject> self(panel);
  GameObject& back = ui::create(card, "Back");
  ui::place(back, ui::kBottom, {420, 140}, {0, -60});
  widgets::localised(ui::addButton(back, "Back", palette::kPink)).onClick = [self] {
    if (self) self->setActive(false);
  };
  return panel;
}

}  // namespace screens
