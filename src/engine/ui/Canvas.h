#pragma once
// Marks the root of a UI tree. The root lays out inside the 1080 x 1920 reference canvas, which
// the renderer scales to fit the window and letterboxes; its descendants are the UI elements,
// drawn and pressed in hierarchy order (later ones on top). A nested Canvas starts afresh from
// the reference canvas. Disabling the component hides and silences the whole tree.
#include "engine/core/Behaviour.h"

namespace engine::ui {

class Canvas : public Behaviour<Canvas> {};

}  // namespace engine::ui
