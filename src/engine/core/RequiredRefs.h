#pragma once
// The references a component cannot work without. A component lists them in requiredRefs();
// after the scene is built from its layout, the scene walks every component (hidden ones too)
// and reports each listed reference that is empty as a layout fault: the object's path, the
// field and the kind it should point to. A reference that is empty at times by design (a
// static Instance, a target that dies at a reload) is not listed.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;

struct LayoutFault {
  std::string object;  // path from its root, "Canvas/Shop/Balance"
  std::string field;
  std::string kind;
};

// "layout fault: Canvas/Shop/Balance has no ui::Text in its field Label"
std::string describe(const LayoutFault& fault);

// The readable name of a C++ type, without the engine's namespace ("ui::Text").
std::string kindName(const std::type_info& type);

// The path of an object from its root, names joined by '/'.
std::string objectPath(const GameObject& object);

class RequiredRefs {
 public:
  template <class T>
  void need(std::string_view field, const Ref<T>& ref) {
    if (!ref) missing_.push_back({std::string(field), kindName(typeid(T))});
  }
  template <class T>
  void needEach(std::string_view field, const std::vector<Ref<T>>& refs) {
    // The field's name is made only for an empty one: a load checks thousands that are set.
    for (size_t i = 0; i < refs.size(); ++i)
      if (!refs[i]) need(std::string(field) + "[" + std::to_string(i) + "]", refs[i]);
  }

  struct Missing {
    std::string field;
    std::string kind;
  };
  const std::vector<Missing>& missing() const { return missing_; }

 private:
  std::vector<Missing> missing_;
};

// Every empty required reference of every component in the scene, in hierarchy order.
std::vector<LayoutFault> findLayoutFaults(const Scene& scene);
// The same for an object and what is below it. Content that waits to be built
// (GameObject::deferContent) is checked once it is, with the object that waits for it.
std::vector<LayoutFault> findLayoutFaults(const GameObject& subtree);

// For a guard that meets an empty required reference while the game runs: writes the layout
// fault as one error line the first time this component meets it, and false; true while the
// reference is there. The caller then skips the work that needs it.
void reportMissingOnce(const Component& owner, std::string_view field, const std::type_info& kind);

template <class T>
bool present(const Component& owner, std::string_view field, const Ref<T>& ref) {
  if (ref) return true;
  reportMissingOnce(owner, field, typeid(T));
  return false;
}

}  // namespace engine
