// The language component and the language drop-down. The drop-down is built on the canvas and
// moved into the settings panel by the start-up step at scene start; the settings card keeps
// a 760 x 150 spot for it 580 down from its top, where it is laid out to land.
#include "engine/core/Log.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "localisation/Language.h"
#include "localisation/LanguageMenu.h"
#include "screens/UIManager.h"

using namespace engine;

namespace {

constexpr Vec2 kSpotSize{760, 150};
constexpr Vec2 kSpotPosition{0, 580};
constexpr float kLabelLeft = 130;

// In language index order, each in its own language and script.
const std::vector<std::string> kLanguageNames = {"English", "Français", "Русский", "Español", "日本語",
                                                 "Bahasa Indonesia"};

}  // namespace

namespace layout {

GameObject& buildLanguage(GameObject& canvas, UIManager& controller) {
  Ref<Language> language(canvas.scene().create("Language").addComponent<Language>());

  GameObject& selector = ui::create(canvas, "LanguageMenu");
  ui::place(selector, ui::kTop, kSpotSize, kSpotPosition);
  ui::Dropdown& dropdown = ui::addDropdown(selector, kLanguageNames, palette::kPanelEdge, 52);
  dropdown.onValueChanged = [language](int index) {
    if (language) language->OnValueChange(index);
  };
  widgets::icon(selector, "Globe", "Icon_Globe", ui::kLeft, {84, 84}, {28, 0});
  // The choice is shown between the globe and the arrow.
  ui::stretch(*selector.find("Label"), {kLabelLeft, 8, 96, 8});
  selector.addComponent<LanguageMenu>().dropdown = dropdown;

  // The home menu is Home.cpp's; its play caption is one of the localised ones.
  GameObject* play = controller.MenuPanel ? controller.MenuPanel->find("Play/Label") : nullptr;
  if (auto* caption = play ? play->getComponent<ui::Text>() : nullptr)
    widgets::localised(*caption);
  else
    Log::warning("language: the home menu has no Play caption to localise");
  return selector;
}

}  // namespace layout
