#pragma once
// The one walk over the UI that drawing and pressing share: every shown object under an enabled
// Canvas, in hierarchy order (parents before children, later siblings after), with its frame.
#include <functional>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class Pose {
  Laid,   // where the layout puts each element: what presses test against
  Drawn,  // with the press feedback of buttons on top, for drawing
};

using ElementVisit = std::function<void(GameObject& element, const Frame& frame)>;

void forEachElement(const Scene& scene, Pose pose, const ElementVisit& visit);

}  // namespace engine::ui
