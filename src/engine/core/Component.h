#pragma once
// A piece of behaviour attached to a GameObject. Game components derive from Behaviour<Self>
// (Behaviour.h) and override only the hooks they need.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/CallTable.h"
#include "engine/core/Coroutine.h"
#include "engine/core/FramePass.h"

namespace engine {

class GameObject;
class Scene;
class Collider2D;
class RequiredRefs;
class Tintable;

// Names the class of a component made through Behaviour<Self>, one address per class: finding a
// component of a class compares it instead of asking dynamic_cast (ComponentCast.h).
using ComponentKind = const void*;

class Component : public Tracked {
  // First, so that they take the room the base leaves after its fields.
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enableHookCalled_ = false;  // onEnable ran and onDisable has not yet
  unsigned passes_ = 0;  // framePasses(), read once it is attached

 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks, in the order the scene calls them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onApplicationFocus(bool) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Named calls: operations that the component's class registered with `invokable`.
  void invoke(const std::string& name, float delaySeconds);
  void invokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds);
  void cancelInvoke();
  void cancelInvoke(const std::string& name);
  bool isInvoking(const std::string& name) const;
  // Runs a registered operation now; false when the class has none of that name.
  bool callByName(const std::string& name);
  virtual const CallTable* callTable() const { return nullptr; }

  // Runs the coroutine up to its first wait; it goes on from the frame loop and stops
  // when this component's object is hidden or destroyed.
  void startCoroutine(Coroutine coroutine);
  void stopAllCoroutines();

  // Lists the references this component cannot work without (RequiredRefs.h); the scene
  // checks them once it is built from its layout.
  virtual void requiredRefs(RequiredRefs&) const {}
  // Whether requiredRefs may list any: Behaviour tells from its class; a class deriving from
  // Component itself is always asked.
  virtual bool listsRequiredRefs() const { return true; }

  virtual std::unique_ptr<Component> clone() const = 0;

  // The frame passes (FramePass bits) this component takes part in. Behaviour works them out
  // from the hooks its class overrides; a class deriving from Component itself takes part in
  // the update passes.
  virtual unsigned framePasses() const { return kUpdatePass | kFixedUpdatePass; }
  // The kind of its Behaviour class; null for a class deriving from Component itself.
  virtual ComponentKind kind() const { return nullptr; }
  // kind(), read once it is attached.
  ComponentKind attachedKind() const { return kind_; }
  // The component as something tintable (Colour.h), or null. Behaviour answers from its class,
  // so that an animated colour finds its target without dynamic_cast.
  virtual Tintable* tintable() { return nullptr; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class FrameLists;
  GameObject* owner_ = nullptr;
  ComponentKind kind_ = nullptr;
};
static_assert(sizeof(void*) != 8 || sizeof(Component) <= 48);

}  // namespace engine
