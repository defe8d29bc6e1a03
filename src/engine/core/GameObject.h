#pragma once
// A node of the scene: name, tag, shown flag, a 2D transform, ordered children and components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectLists.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

struct Transform {
  Vec3 localPosition;
  Vec3 localEulerAngles;  // 2D uses z, in degrees
  Vec3 localScale{1, 1, 1};
};

class GameObject : public Tracked {
  // First, so that they take the room the base leaves after its fields.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool keptAcrossLoads_ = false;
  bool inTree_ = false;  // false only while a clone is being assembled
  bool woken_ = false;    // a component of it has woken: only then may one have hooks to undo
  bool listsRequiredRefs_ = false;

 public:
  std::string name;
  std::string tag;
  Transform transform;

  GameObject(Scene& scene, std::string&& name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }

  // Shown flags: its own, and whether it and every ancestor are shown.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool compareTag(std::string_view other) const { return tag == other; }

  // Content built when it is first needed: a hidden screen whose children and whose own
  // components' settings `build` makes when the object is first shown, or first looked into
  // (its children, its components, a search through it, a copy). `build` works on this object
  // and what it makes alone. Destroyed before then, nothing of it is ever made.
  using ContentBuilder = std::function<void(GameObject&)>;
  void deferContent(ContentBuilder build);
  bool contentDeferred() const { return deferredContent_ != nullptr; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return content().size(); }
  GameObject& child(size_t index) const { return *content().at(index); }
  // Moves this object under `newParent` (null: to the scene's roots), at the end of its children.
  // With keepWorldPose the object stays where it is on screen.
  void setParent(GameObject* newParent, bool keepWorldPose = true);
  // A direct child by name, or a descendant by a path such as "Panel/Buttons/Play".
  GameObject* find(std::string_view path) const;
  bool isChildOf(const GameObject& ancestor) const;

  // World transform.
  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;  // world angle about z in degrees
  void setRotation(float worldDegrees);
  // setPosition and setRotation at once, giving back the pose that position() and rotation()
  // read after them, with one look at the ancestors instead of four.
  struct WorldPose {
    Vec2 position;
    float degrees;
  };
  WorldPose placeInWorld(Vec3 position, float worldDegrees);
  void rotate(float degrees) { transform.localEulerAngles.z += degrees; }
  Vec2 lossyScale() const;

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    // Made as a T, so T's own answers are what the virtual calls would give, read without them.
    attach(std::move(owned), component.T::framePasses(), component.T::kind(), component.T::listsRequiredRefs());
    return component;
  }
  template <class T>
  T* getComponent() const {
    ensureContent();
    for (const auto& component : components_)
      if (!component->destroyed_)
        if (T* match = componentAs<T>(*component)) return match;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* own = getComponent<T>()) return own;
    for (const auto& child : content())
      if (auto* match = child->getComponentInChildren<T>()) return match;
    return nullptr;
  }
  const ComponentList& components() const {
    ensureContent();
    return components_;
  }
  // Takes the component off at once: it is disabled, gets its destroy hook and reads as null.
  void removeComponent(Component& component);
  // Whether a component that may list required references (RequiredRefs.h) was ever attached:
  // the check after a load looks at the components of these objects only.
  bool mayListRequiredRefs() const { return listsRequiredRefs_; }

  // Calls the named operation on every component that registered it; false when none had it.
  bool sendMessage(const std::string& operation);

 private:
  friend class Scene;
  friend class FrameLists;
  void attach(std::unique_ptr<Component> component, unsigned passes, ComponentKind kind, bool listsRequiredRefs);
  void refreshActiveInHierarchy(std::vector<GameObject*>& changed);
  void ensureContent() const {
    if (deferredContent_) const_cast<GameObject*>(this)->buildDeferredContent();
  }
  const ObjectList& content() const {
    ensureContent();
    return children_;
  }
  void buildDeferredContent();

  // The turn of the last local matrix, kept for the angle it was worked out from: most objects
  // keep their angle for many frames while their world matrices are asked for every step. Right
  // after the transform, in the room its floats leave before the pointers.
  mutable float turnDegrees_ = 0;
  mutable Turn turn_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  ObjectList children_;
  ComponentList components_;
  std::unique_ptr<ContentBuilder> deferredContent_;  // held apart: few objects have one
};
// The layout above keeps an object in 13 of the block pool's 16-byte grains.
static_assert(sizeof(void*) != 8 || sizeof(GameObject) <= 208);

}  // namespace engine
