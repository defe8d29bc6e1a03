/*
 * Keeps a tree of objects in which each parent owns its children, and reports changes of shown
 * flags and components to the scene. Moving or showing an object settles the flags of its whole
 * subtree first, and only then hands the scene the list of those that changed. World poses are
 * worked out on request by climbing the parents, with just the last turn cached. Deferred content
 * is built before components are attached or children looked up, so that it keeps its place ahead
 * of them.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Scene.h"
#include "engine/core/ScratchList.h"

namespace engine {
namespace {
constexpr size_t kComponentsRoom = 4;
}  // namespace

// Starts hidden, unlike the field's default, so that the refresh that first shows it finds a
// change to report.
GameObject::GameObject(Scene& scene, std::string&& objectName)
    : activeInHierarchy_(false), name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ScratchList<GameObject*> changed;
  refreshActiveInHierarchy(*changed);
  scene_->activationChanged(*changed);
}

void GameObject::deferContent(ContentBuilder build) {
  // Content asked for earlier comes first.
  ensureContent();
  deferredContent_ = build ? std::make_unique<ContentBuilder>(std::move(build)) : nullptr;
  // Already on screen, it is needed now.
  if (activeInHierarchy_) buildDeferredContent();
}

void GameObject::buildDeferredContent() {
  // Moved out before the call: the builder's own attach() or find() on this object calls
  // ensureContent(), which must find nothing pending or it would start the build again.
  std::unique_ptr<ContentBuilder> build = std::move(deferredContent_);
  scene_->buildDeferredContent(*this, *build);
}

// A parent's flag is settled before its children read it, so one walk down is enough. A root takes
// inTree_ in place of a parent's flag.
void GameObject::refreshActiveInHierarchy(std::vector<GameObject*>& changed) {
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : inTree_;
  bool now = activeSelf_ && parentActive;
  // Made while the object is still hidden, as a load makes the content of a hidden screen.
  if (now) ensureContent();
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    changed.push_back(this);
  }
  for (auto& child : children_) child->refreshActiveInHierarchy(changed);
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPose) {
  // A root given null again is not turned back here: it is put last among the roots.
  if (newParent == parent_ && newParent) return;
  // Refused, as a loop of parents would make the object own itself.
  if (newParent && (newParent == this || newParent->isChildOf(*this))) return;
  // Its content first, so that this object comes after it as it would have without the wait.
  if (newParent) newParent->ensureContent();
  // Taken while parent_ is still the old one, since the climb goes through it.
  Affine2 world = worldMatrix();
  float worldZ = transform.localPosition.z;
  std::unique_ptr<GameObject> self = scene_->detach(*this);
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  parent_ = newParent;
  inTree_ = true;
  if (keepWorldPose) {
    // With a parent at x 10, unturned and unscaled, an object at world x 15 gets local x 5.
    Affine2 local = newParent ? newParent->worldMatrix().inverse() * world : world;
    transform.localPosition = {local.tx, local.ty, worldZ};
    transform.localEulerAngles = {0, 0, local.rotationDegrees()};
    Vec2 scale = local.scale();
    transform.localScale = {scale.x, scale.y, transform.localScale.z};
  }
  ScratchList<GameObject*> changed;
  refreshActiveInHierarchy(*changed);
  scene_->activationChanged(*changed);
}

// For "Panel/Play" the head is "Panel" and the rest, from character 6, is "Play". When a child
// named "Panel" has no "Play", the next child of that name is tried.
GameObject* GameObject::find(std::string_view path) const {
  std::string_view head = path.substr(0, path.find('/'));
  for (const auto& child : content()) {
    if (child->name != head) continue;
    if (head.size() == path.size()) return child.get();
    if (GameObject* found = child->find(path.substr(head.size() + 1))) return found;
  }
  return nullptr;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
  for (GameObject* node = parent_; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

Affine2 GameObject::localMatrix() const {
  // Compared bit for bit: -0 and +0 turn alike but their sines differ in sign.
  const float degrees = transform.localEulerAngles.z;
  if (std::memcmp(&degrees, &turnDegrees_, sizeof degrees) != 0) {
    turn_ = Turn::ofDegrees(degrees);
    turnDegrees_ = degrees;
  }
  return Affine2::fromTRS(transform.localPosition.xy(), turn_, {transform.localScale.x, transform.localScale.y});
}

Affine2 GameObject::worldMatrix() const {
  Affine2 local = localMatrix();
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 GameObject::position() const {
  Vec2 world = parent_ ? parent_->worldMatrix().apply(transform.localPosition.xy()) : transform.localPosition.xy();
  return {world.x, world.y, transform.localPosition.z};
}

void GameObject::setPosition(Vec3 world) {
  Vec2 local = parent_ ? parent_->worldMatrix().inverse().apply(world.xy()) : world.xy();
  transform.localPosition = {local.x, local.y, world.z};
}

// Angles are summed without wrapping: 350 under a parent turned 20 reads 370.
float GameObject::rotation() const {
  float parentRotation = parent_ ? parent_->rotation() : 0.0f;
  return parentRotation + transform.localEulerAngles.z;
}

void GameObject::setRotation(float worldDegrees) {
  float parentRotation = parent_ ? parent_->rotation() : 0.0f;
  transform.localEulerAngles.z = worldDegrees - parentRotation;
}

GameObject::WorldPose GameObject::placeInWorld(Vec3 position, float worldDegrees) {
  const Affine2 parentWorld = parent_ ? parent_->worldMatrix() : Affine2{};
  const float parentRotation = parent_ ? parent_->rotation() : 0.0f;
  const Vec2 local = parent_ ? parentWorld.inverse().apply(position.xy()) : position.xy();
  transform.localPosition = {local.x, local.y, position.z};
  transform.localEulerAngles.z = worldDegrees - parentRotation;
  // Worked out from the stored local values, not the arguments, so that it carries the same
  // rounding as position() and rotation().
  return {parent_ ? parentWorld.apply(local) : local, parentRotation + transform.localEulerAngles.z};
}

Vec2 GameObject::lossyScale() const { return worldMatrix().scale(); }

void GameObject::attach(std::unique_ptr<Component> component, unsigned passes, ComponentKind kind,
                        bool listsRequiredRefs) {
  ensureContent();
  component->owner_ = this;
  component->passes_ = passes;
  component->kind_ = kind;
  if (listsRequiredRefs) listsRequiredRefs_ = true;
  // Room for a few at once: most objects get two to four, and a load makes a thousand objects.
  if (components_.empty()) components_.reserve(kComponentsRoom);
  Component& attached = *component;
  components_.push_back(std::move(component));
  scene_->componentAttached(attached);
}

void GameObject::removeComponent(Component& component) {
  ensureContent();
  auto found = std::find_if(components_.begin(), components_.end(),
                            [&](const auto& owned) { return owned.get() == &component; });
  // A component of another object is not found here and is left alone.
  if (found == components_.end() || component.destroyed_) return;
  std::unique_ptr<Component> owned = std::move(*found);
  components_.erase(found);
  scene_->componentRemoved(std::move(owned));
}

bool GameObject::sendMessage(const std::string& operation) {
  bool called = false;
  ScratchList<Component*> snapshot;
  // An operation may attach components and so move the list's storage; the copy keeps the loop
  // valid, and newcomers are not called.
  for (const auto& component : components()) snapshot->push_back(component.get());
  for (Component* component : *snapshot)
    if (!component->destroyed_ && component->callByName(operation)) called = true;
  return called;
}

}  // namespace engine
