#pragma once
// An object's children (and the scene's roots) and its components, owned in the block pool's
// room (BlockPool.h).
#include <memory>
#include <vector>

#include "engine/core/BlockPool.h"

namespace engine {

class GameObject;
class Component;

using ObjectList = std::vector<std::unique_ptr<GameObject>, blocks::Allocator<std::unique_ptr<GameObject>>>;
using ComponentList = std::vector<std::unique_ptr<Component>, blocks::Allocator<std::unique_ptr<Component>>>;

}  // namespace engine
