#pragma once
// Puts a sampled track value into its property on a target object.
#include "engine/anim/Track.h"

namespace engine {
class GameObject;
}

namespace engine::anim {

// False when the property is a colour or alpha and the object carries nothing Tintable.
bool writeProperty(Property property, GameObject& target, const Sample& value);

}  // namespace engine::anim
