/*
 * Writes one sampled value into one property of an object. Transform properties and the shown flag
 * always report success, while colour and alpha first look for a Tintable and write nothing
 * without one. Single-number properties read channel 0 alone.
 */
#include "engine/anim/PropertyWriter.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::anim {
namespace {

// An overshooting ease may carry a channel past its range; drawables turn channels into bytes.
float channel(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

bool writeProperty(Property property, GameObject& target, const Sample& value) {
  Transform& transform = target.transform;
  switch (property) {
    case Property::LocalPosition:
      transform.localPosition = {value[0], value[1], value[2]};
      return true;
    case Property::LocalPositionX:
      // Leaves y and z as they are, so an x track and a y track can drive one object together.
      transform.localPosition.x = value[0];
      return true;
    case Property::LocalPositionY:
      transform.localPosition.y = value[0];
      return true;
    case Property::LocalRotation:
      transform.localEulerAngles.z = value[0];
      return true;
    case Property::LocalScale:
      transform.localScale = {value[0], value[1], value[2]};
      return true;
    case Property::Colour: {
      Tintable* tintable = target.getComponent<Tintable>();
      if (!tintable) return false;
      tintable->setColour({channel(value[0]), channel(value[1]), channel(value[2]), channel(value[3])});
      return true;
    }
    case Property::Alpha: {
      Tintable* tintable = target.getComponent<Tintable>();
      if (!tintable) return false;
      // The current colour is read back so that red, green and blue survive the write.
      Colour colour = tintable->colour();
      colour.a = channel(value[0]);
      tintable->setColour(colour);
      return true;
    }
    case Property::Shown:
      target.setActive(value[0] >= 0.5f);
      return true;
  }
  return true;
}

}  // namespace engine::anim
