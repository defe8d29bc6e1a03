#pragma once
// A component as a given class, or null: what dynamic_cast answers, mostly without asking it.
// A class made through Behaviour<T> is T itself or derives from it, so a component is a T
// exactly when it carries Behaviour<T>'s kind; no such component is of a class that derives
// from Component by another way (it would hold two Components), and a final class is matched
// by its type alone. A Tintable is what the class of a Behaviour says it is.
#include <type_traits>
#include <typeinfo>

#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
T* componentAs(Component& component) {
  using Class = std::remove_const_t<T>;
  if constexpr (std::is_same_v<Class, Component>) {
    return &component;
  } else if constexpr (std::is_base_of_v<Behaviour<Class>, Class>) {
    return component.attachedKind() == Behaviour<Class>::classKind() ? static_cast<Class*>(&component) : nullptr;
  } else if constexpr (std::is_base_of_v<Component, Class>) {
    if (component.attachedKind() != nullptr) return nullptr;
    if constexpr (std::is_final_v<Class>)
      return typeid(component) == typeid(Class) ? static_cast<Class*>(&component) : nullptr;
    else
      return dynamic_cast<Class*>(&component);
  } else if constexpr (std::is_same_v<Class, Tintable>) {
    return component.attachedKind() != nullptr ? component.tintable() : dynamic_cast<Tintable*>(&component);
  } else {
    return dynamic_cast<Class*>(&component);
  }
}

template <class T>
const T* componentAs(const Component& component) {
  return componentAs<T>(const_cast<Component&>(component));
}

}  // namespace engine
