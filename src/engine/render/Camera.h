#pragma once
// Marks the world's camera: the view is centred on its object's world position, so moving that
// object (a shake animation) moves the whole world on screen. Without one the view is centred
// on the world's origin.
#include "engine/core/Behaviour.h"

namespace engine {

class Camera : public Behaviour<Camera> {};

}  // namespace engine
