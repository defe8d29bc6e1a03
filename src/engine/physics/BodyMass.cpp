#include "engine/physics/BodyMass.h"

#include <box2d/b2_polygon_shape.h>

namespace engine {

BodyMass massOfBox(Vec2 size) {
  b2PolygonShape box;
  box.SetAsBox(size.x / 2, size.y / 2);
  b2MassData data;
  box.ComputeMass(&data, 1.0f);
  // A box centred on its body has its centre of mass at the origin, so its inertia about the
  // origin is the one about the centre.
  return {data.mass, data.I};
}

}  // namespace engine
