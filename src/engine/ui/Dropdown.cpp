/*
 * Keeps a drop-down's chosen index, the caption that shows it and the one open list in step.
 * Choices by index pass through one check that refuses unknown entries and reports whether
 * anything changed, which decides whether the handler runs. The open list is a single shared
 * reference, so opening one drop-down replaces another. Row rectangles are worked out afresh from
 * the drop-down's place on the canvas, and hit testing uses the same ones as drawing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

Ref<Dropdown> openedDropdown;

// Between the drop-down and its list.
constexpr float kListGap = 8;

}  // namespace

void Dropdown::setEntries(std::vector<std::string> entries) {
  entries_ = std::move(entries);
  // With 3 entries left, index 4 becomes 2. With none left it becomes 0, and showChoice then
  // leaves the caption as it was. An unchosen -1 stays.
  if (value_ >= 0) value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(entries_.size()) - 1));
  showChoice();
}

void Dropdown::setValue(int index) {
  if (choose(index) && onValueChanged) {
    // Runs a copy, so a handler that replaces onValueChanged does not destroy the function it is
    // running in.
    std::function<void(int)> handler = onValueChanged;
    handler(index);
  }
}

void Dropdown::setValueWithoutNotify(int index) { choose(index); }

void Dropdown::showUnchosen(const std::string& caption) {
  value_ = -1;
  if (Text* shown = gameObject().getComponentInChildren<Text>()) shown->text = caption;
}

bool Dropdown::choose(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    Log::error("drop-down \"" + gameObject().name + "\" has no entry " + std::to_string(index) + " (it has " +
               std::to_string(entries_.size()) + ")");
    return false;
  }
  if (index == value_) return false;
  value_ = index;
  showChoice();
  return true;
}

void Dropdown::showChoice() {
  if (value_ < 0 || value_ >= static_cast<int>(entries_.size())) return;
  if (Text* caption = gameObject().getComponentInChildren<Text>()) caption->text = entries_[static_cast<size_t>(value_)];
}

bool Dropdown::isOpen() const { return openedDropdown.get() == this; }

void Dropdown::open() {
  if (!isInteractable() || entries_.empty() || !gameObject().activeInHierarchy()) return;
  openedDropdown = this;
}

void Dropdown::close() {
  // Disabling one drop-down must not shut the list of another.
  if (isOpen()) openedDropdown = nullptr;
}

Dropdown* Dropdown::opened() {
  Dropdown* dropdown = openedDropdown.get();
  return dropdown && dropdown->isActiveAndEnabled() ? dropdown : nullptr;
}

std::vector<Rect> Dropdown::listRows() const {
  Rect anchor = canvasRect(gameObject());
  float rowHeight = anchor.height;
  float height = rowHeight * static_cast<float>(entries_.size());
  float top = anchor.y + anchor.height + kListGap;
  // With rows 60 high, 5 entries and the drop-down at y 500, the list would start at 568 and need
  // 300. If that passes the bottom edge, it starts at 500 - 8 - 300 = 192 instead. When neither
  // side has room, it is pushed up from the bottom edge, but not beyond the top.
  if (top + height > CanvasViewport::kCanvasHeight) {
    float above = anchor.y - kListGap - height;
    top = above >= 0 ? above : std::max(0.0f, CanvasViewport::kCanvasHeight - height);
  }
  std::vector<Rect> rows;
  for (size_t i = 0; i < entries_.size(); ++i)
    rows.push_back({anchor.x, top + rowHeight * static_cast<float>(i), anchor.width, rowHeight});
  return rows;
}

int Dropdown::rowAt(Vec2 canvasPoint) const {
  std::vector<Rect> rows = listRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].contains(canvasPoint)) return static_cast<int>(i);
  return -1;
}

}  // namespace engine::ui
