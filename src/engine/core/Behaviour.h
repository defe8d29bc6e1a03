#pragma once
// The base of every game component: gives the class its own table of operations callable by
// name and the copy used when an object is cloned.
#include <string>
#include <type_traits>

#include "engine/core/Colour.h"
#include "engine/core/Component.h"

namespace engine {

// Whether a class has hooks of its own for a frame pass. (A class named like a hook has none:
// the name is its constructor's, so the look-up fails and reads as false.)
template <class Self>
concept OverridesUpdate = requires { requires !std::is_same_v<decltype(&Self::update), void (Component::*)()>; };
template <class Self>
concept OverridesFixedUpdate =
    requires { requires !std::is_same_v<decltype(&Self::fixedUpdate), void (Component::*)()>; };
template <class Self>
concept OverridesRequiredRefs =
    requires { requires !std::is_same_v<decltype(&Self::requiredRefs), void (Component::*)(RequiredRefs&) const>; };

// A class that derives from another component class instead of from Behaviour itself overrides
// framePasses too when it adds frame hooks of its own, listsRequiredRefs when it lists
// references of its own, and tintable when it adds Tintable: the checks see Self only.
template <class Self>
class Behaviour : public Component {
 public:
  const CallTable* callTable() const override { return &calls(); }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  unsigned framePasses() const override {
    // (A class named like the hook finds itself there: its base is reachable through the name.)
    static_assert(requires { &Self::update; } || requires { typename Self::update::Component; },
                  "a component's update hook is public, so that the frame can tell it is there");
    static_assert(requires { &Self::fixedUpdate; }, "a component's fixedUpdate hook is public");
    unsigned passes = 0;
    if constexpr (OverridesUpdate<Self>) passes |= kUpdatePass;
    if constexpr (OverridesFixedUpdate<Self>) passes |= kFixedUpdatePass;
    return passes;
  }
  bool listsRequiredRefs() const override {
    static_assert(requires { &Self::requiredRefs; }, "a component's requiredRefs is public");
    return OverridesRequiredRefs<Self>;
  }
  ComponentKind kind() const override { return &kKindTag; }
  Tintable* tintable() override {
    if constexpr (std::is_base_of_v<Tintable, Self>)
      return static_cast<Self*>(this);
    else
      return nullptr;
  }
  static ComponentKind classKind() { return &kKindTag; }

 protected:
  // Registers an operation under a name, once per class; later registrations of a name are ignored.
  template <class Method>
  static void invokable(const std::string& name, Method method) {
    calls().add(name, [method](Component& component) { (static_cast<Self&>(component).*method)(); });
  }

 private:
  static constexpr char kKindTag = 0;  // its address is the class's kind

  static CallTable& calls() {
    static CallTable table;
    return table;
  }
};

}  // namespace engine
