#pragma once
// A choice among a few entries (the language drop-down). Pressing its Image opens a list of the
// entries, each in the font of its own script, above everything else; pressing an entry picks it
// and closes the list, and pressing anywhere else only closes it. The first Text on the
// drop-down or inside it shows the chosen entry. One list is open at a time.
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Colour.h"
#include "engine/render/CanvasViewport.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RoundedRectTexture.h"
#include "engine/ui/TextTexture.h"

namespace engine::ui {

class Dropdown : public Behaviour<Dropdown> {
 public:
  bool interactable = true;
  // Called with the new index when the choice changes, through the list or setValue.
  std::function<void(int index)> onValueChanged;
  Colour listColour = Colour::rgb(0x2b, 0x30, 0x48);
  Colour chosenRowColour = Colour::rgb(0x3d, 0x7b, 0xf5);

  Dropdown() = default;
  explicit Dropdown(std::vector<std::string> entries) : entries_(std::move(entries)) {}

  const std::vector<std::string>& entries() const { return entries_; }
  // Keeps the chosen index while there is still such an entry, else picks the last one.
  void setEntries(std::vector<std::string> entries);
  // The chosen entry, or -1 while none is (see showUnchosen).
  int value() const { return value_; }
  // Chooses an entry; onValueChanged runs only when the choice changes.
  void setValue(int index);
  void setValueWithoutNotify(int index);
  // Chooses no entry and shows `caption` instead, without a change notice: for a stored choice
  // that names no entry. Picking any entry from the list afterwards is a change.
  void showUnchosen(const std::string& caption);

  bool isInteractable() const { return interactable && enabled(); }
  bool isOpen() const;
  // Opens the list (closing any other); nothing when not interactable or without entries.
  void open();
  void close();
  // The open drop-down while its object is shown, or null.
  static Dropdown* opened();

  // The list's rows in canvas coordinates, one per entry: right under the drop-down, or above it
  // when the canvas has no room below.
  std::vector<Rect> listRows() const;
  // The entry whose row holds the point, or -1.
  int rowAt(Vec2 canvasPoint) const;

  // Drawing: the arrow on the drop-down itself, and the open list over everything.
  void drawArrow(const DrawContext& context) const;
  void drawList(SDL_Renderer* renderer, const CanvasViewport& viewport);

  void onEnable() override { showChoice(); }
  void onDisable() override { close(); }

 private:
  bool choose(int index);
  void showChoice();

  std::vector<std::string> entries_;
  int value_ = 0;
  std::vector<TextTexture> entryTextures_;
  RoundedRectTexture listShadow_, listBackground_, chosenRow_;
};

}  // namespace engine::ui
