/*
 * Keeps a component's enabled flag in step with its onEnable and onDisable hooks, and hands
 * delayed calls and coroutines to the scene's scheduler. The scheduler is reached through the
 * owner, so those calls need an attached component. A call by name goes through the class's own
 * table and runs at once.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The copy has no owner and its lifecycle flags are at their defaults, so it counts as not yet
// awoken.
Component::Component(const Component& other)
    : Tracked(other), enabled_(other.enabled_), passes_(other.passes_), kind_(other.kind_) {}

Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const {
  return owner_ && !destroyed_ && enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before awake, or while the object is hidden, only the flag changes and no hook runs here.
  if (!awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
  scene().frameListsChanged();
  // enableHookCalled_ changes before the hook runs, so an onEnable that disables its own component
  // still gets the matching onDisable.
  if (enabled && !enableHookCalled_) {
    enableHookCalled_ = true;
    onEnable();
  } else if (!enabled && enableHookCalled_) {
    enableHookCalled_ = false;
    onDisable();
  }
}

void Component::invoke(const std::string& name, float delaySeconds) {
  scene().scheduler().invoke(*this, name, delaySeconds, -1.0f);
}

void Component::invokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds) {
  scene().scheduler().invoke(*this, name, delaySeconds, repeatSeconds);
}

void Component::cancelInvoke() { scene().scheduler().cancel(*this); }

void Component::cancelInvoke(const std::string& name) { scene().scheduler().cancel(*this, name); }

bool Component::isInvoking(const std::string& name) const { return scene().scheduler().isInvoking(*this, name); }

bool Component::callByName(const std::string& name) {
  const CallTable* table = callTable();
  const CallTable::Operation* operation = table ? table->find(name) : nullptr;
  if (!operation) return false;
  (*operation)(*this);
  return true;
}

void Component::startCoroutine(Coroutine coroutine) {
  // The coroutine is dropped, not kept until the component is active again.
  if (!isActiveAndEnabled()) {
    Log::debug("a coroutine was not started because \"" + owner_->name + "\" is hidden");
    return;
  }
  scene().scheduler().start(*this, std::move(coroutine));
}

void Component::stopAllCoroutines() { scene().scheduler().stopCoroutines(*this); }

}  // namespace engine
