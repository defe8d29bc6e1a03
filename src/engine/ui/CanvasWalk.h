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
using ElementTest = std::function<bool(GameObject& element, const Frame& frame)>;

void forEachElement(const Scene& scene, Pose pose, const ElementVisit& visit);
// The last element of the walk for which `test` holds (the topmost one drawn), or null. The
// walk runs backwards and stops there: the elements after it are never tested.
GameObject* lastElementWhere(const Scene& scene, Pose pose, const ElementTest& test);

}  // namespace engine::ui
