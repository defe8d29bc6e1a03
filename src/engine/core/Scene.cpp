/*
 * Owns a tree of objects and takes their components through awake, enable, start, update, disable
 * and destroy. Changes to the tree wake components at once through awaken(), except while a layout
 * is being built, when waking waits for the whole tree. Starts queue up for runPendingStarts(),
 * and destroyed objects stay in the tree until flushDestroyed(). Such changes are also told to
 * frameLists_, whose change count lets runPendingStarts() skip a call when nothing has moved.
 * Hooks may change the tree themselves, so several walks run over a snapshot or a swapped-out
 * list.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ScratchList.h"

namespace engine {
namespace {
Scene* currentScene = nullptr;
constexpr size_t kFirstChildrenRoom = 2;
bool layoutFaultsTolerated = false;

// The first in hierarchy order; the search stops there, so that it looks into no more content
// than it must.
GameObject* findByName(GameObject& object, std::string_view name) {
  if (object.name == name) return &object;
  for (size_t i = 0; i < object.childCount(); ++i)
    if (GameObject* found = findByName(object.child(i), name)) return found;
  return nullptr;
}
}  // namespace

// Scenes nest like a stack: each remembers the one before it and puts it back when it ends, so
// they must end in the reverse order of their creation.
Scene::Scene() : previous_(currentScene) { currentScene = this; }

Scene::~Scene() {
  // destroy() only queues, so roots_ does not change under this loop. The flush then runs the
  // hooks while this scene is still the current one.
  for (auto& root : roots_) destroy(*root);
  flushDestroyed();
  currentScene = previous_;
}

Scene* Scene::current() { return currentScene; }

// The old objects are gone, with their hooks run, before the layout builds the new ones. Kept
// roots stay in place and the new roots join them.
void Scene::loadNow() {
  for (auto& root : roots_)
    if (!root->keptAcrossLoads_) destroy(*root);
  flushDestroyed();
  // The starts of what the load destroyed would only be skipped; loads without a frame between
  // them (a benchmark's) would pile them up.
  std::erase_if(pendingStarts_, [](const Ref<Component>& waiting) { return !waiting; });
  buildFromLayout();
}

void Scene::loadIfRequested() {
  if (!loadRequested_) return;
  // Cleared before the load, so that a request made by a hook during it is still there for the
  // next call.
  loadRequested_ = false;
  loadNow();
}

void Scene::buildFromLayout() {
  // While this is set, activationChanged() and componentAttached() run no hooks; the call at the
  // end wakes the shown objects together, once the tree is complete and checked.
  building_ = true;
  if (layout_) layout_(*this);
  building_ = false;
  ++loadCount_;
  checkLayout();
  // The objects are listed first because their hooks may create others or move them while the list
  // is worked through.
  ScratchList<GameObject*> shown;
  forEachObject([&](GameObject& object) { shown->push_back(&object); });
  activationChanged(*shown);
}

void Scene::tolerateLayoutFaults(bool tolerate) { layoutFaultsTolerated = tolerate; }

void Scene::checkLayout() {
  layoutFaults_.clear();
  reportLayoutFaults(findLayoutFaults(*this));
}

void Scene::reportLayoutFaults(const std::vector<LayoutFault>& faults) {
  for (const LayoutFault& fault : faults) Log::error(describe(fault));
  layoutFaults_.insert(layoutFaults_.end(), faults.begin(), faults.end());
#ifndef NDEBUG
  if (!faults.empty() && !layoutFaultsTolerated) {
    Log::error("the layout has " + std::to_string(faults.size()) + " fault(s); a debug build stops here");
    std::abort();
  }
#endif
}

void Scene::buildDeferredContent(GameObject& object, const GameObject::ContentBuilder& build) {
  // The earlier value is put back afterwards, since this may run inside a load or inside another
  // build that is still under way.
  const bool loading = building_;
  building_ = true;
  build(object);
  building_ = loading;
  frameLists_.changed();
  // Within a load, the check of the whole layout at its end covers this content too.
  if (!loading) reportLayoutFaults(findLayoutFaults(object));
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  if (parent) parent->ensureContent();
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  // The object stays where it is on the heap when its owner moves into the list, so this reference
  // remains valid.
  GameObject& created = *object;
  created.inTree_ = true;
  created.parent_ = parent;
  ObjectList& siblings = parent ? parent->children_ : roots_;
  // Room for two at once: the pool's smallest block holds two handles as it holds one.
  if (siblings.empty()) siblings.reserve(kFirstChildrenRoom);
  siblings.push_back(std::move(object));
  // Shown itself and without children or content to wait: shown in the hierarchy as its parent is.
  created.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  frameLists_.changed();
  return created;
}

GameObject& Scene::instantiate(const GameObject& original) { return instantiate(original, original.parent()); }

// The clone is complete and in its parent's list before its hooks run, so awake() can already look
// around the tree. Only the top object's name gets the suffix; those below keep theirs.
GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
  std::unique_ptr<GameObject> clone = cloneTree(original, parent);
  GameObject& created = *clone;
  created.name += "(Clone)";
  created.inTree_ = true;
  (parent ? parent->children_ : roots_).push_back(std::move(clone));
  ScratchList<GameObject*> changed;
  created.refreshActiveInHierarchy(*changed);
  activationChanged(*changed);
  return created;
}

// Copies the object and what is below it without running hooks or joining the tree; the caller
// does both. Whether the copy is shown in the hierarchy is not copied, as it depends on the new
// parent.
std::unique_ptr<GameObject> Scene::cloneTree(const GameObject& source, GameObject* parent) {
  source.ensureContent();
  auto copy = std::make_unique<GameObject>(*this, std::string(source.name));
  copy->tag = source.tag;
  copy->transform = source.transform;
  copy->activeSelf_ = source.activeSelf_;
  copy->parent_ = parent;
  for (const auto& component : source.components_) {
    // A removed or destroyed component must not come back to life in the copy.
    if (component->destroyed_) continue;
    std::unique_ptr<Component> cloned = component->clone();
    cloned->owner_ = copy.get();
    if (cloned->listsRequiredRefs()) copy->listsRequiredRefs_ = true;
    copy->components_.push_back(std::move(cloned));
  }
  for (const auto& child : source.children_) copy->children_.push_back(cloneTree(*child, copy.get()));
  return copy;
}

// Asking twice queues the object once. Until flushDestroyed() runs, it stays in the tree, can be
// found and keeps its components.
void Scene::destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  destroyQueue_.emplace_back(object);
}

void Scene::keepAcrossLoads(GameObject& object) {
  // loadNow() looks at the mark on roots only, so a child has to become a root first.
  if (object.parent()) object.setParent(nullptr);
  object.keptAcrossLoads_ = true;
}

// A plain name is searched for at every depth; a path has to begin at a root. For
// "Canvas/Shop/Balance" each root named Canvas is asked for "Shop/Balance" until one has it.
GameObject* Scene::find(std::string_view path) const {
  if (path.find('/') == std::string_view::npos) {
    for (const auto& root : roots_)
      if (GameObject* found = findByName(*root, path)) return found;
    return nullptr;
  }
  std::string_view head = path.substr(0, path.find('/'));
  for (const auto& root : roots_)
    if (root->name == head)
      if (GameObject* found = root->find(path.substr(head.size() + 1))) return found;
  return nullptr;
}

std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  forEachObject([&](GameObject& object) {
    if (object.tag == tag) found.push_back(&object);
  });
  return found;
}

namespace {
void visitTree(GameObject& object, const std::function<void(GameObject&)>& visit, bool includeHidden) {
  // A hidden object hides what is below it, so the whole branch is left out.
  if (!includeHidden && !object.activeInHierarchy()) return;
  visit(object);
  for (size_t i = 0; i < object.childCount(); ++i) visitTree(object.child(i), visit, includeHidden);
}
}  // namespace

void Scene::forEachObject(const std::function<void(GameObject&)>& visit, bool includeHidden) const {
  for (const auto& root : roots_) visitTree(*root, visit, includeHidden);
}

size_t Scene::objectCount() const {
  size_t count = 0;
  forEachObject([&](GameObject&) { ++count; }, true);
  return count;
}

void Scene::forEachActiveComponent(const std::function<void(Component&)>& visit) const {
  forEachObject([&](GameObject& object) {
    for (const auto& component : object.components_)
      if (component->awoken_ && component->enabled_ && !component->destroyed_) visit(*component);
  });
}

void Scene::activationChanged(const std::vector<GameObject*>& changed) {
  frameLists_.changed();
  if (building_) return;
  for (GameObject* object : changed) {
    if (!object->alive()) continue;
    // A hook may add or remove components of this object, which would upset a loop over the list
    // itself. Removed ones stay allocated in removedComponents_ until a flush, so their destroyed_
    // flag can still be read.
    ScratchList<Component*> snapshot;
    for (const auto& component : object->components_) snapshot->push_back(component.get());
    for (Component* component : *snapshot) {
      if (component->destroyed_) continue;
      if (object->activeInHierarchy_) {
        awaken(*component);
      } else if (component->enableHookCalled_) {
        // Cleared before the hook, so that a change made inside onDisable() does not call it a
        // second time.
        component->enableHookCalled_ = false;
        scheduler_.stopCoroutines(*component);
        component->onDisable();
      } else {
        scheduler_.stopCoroutines(*component);
      }
    }
  }
}

// Wakes a component the first time it is shown, and calls onEnable() each time it becomes both
// shown and enabled. Calling it again with nothing changed does nothing.
void Scene::awaken(Component& component) {
  if (!component.owner_->activeInHierarchy_) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    component.owner_->woken_ = true;
    // Queued before awake() runs, so a component starts ahead of those its awake() adds.
    pendingStarts_.emplace_back(component);
    component.awake();
  }
  // Looked at afresh, because awake() may have disabled, hidden or removed the component.
  if (component.enabled_ && !component.enableHookCalled_ && !component.destroyed_ &&
      component.owner_->activeInHierarchy_) {
    component.enableHookCalled_ = true;
    component.onEnable();
  }
}

void Scene::componentAttached(Component& component) {
  frameLists_.changed();
  if (!building_) awaken(component);
}

// Takes over a component that has left its object. It stays allocated until the next flush, since
// a hook of its own may be what removed it. Its lifetime ends last, so handles to it still work
// within onDisable() and onDestroy().
void Scene::componentRemoved(std::unique_ptr<Component> component) {
  Component& removed = *component;
  removedComponents_.push_back(std::move(component));
  frameLists_.changed();
  removed.destroyed_ = true;
  if (removed.enableHookCalled_) {
    removed.enableHookCalled_ = false;
    removed.onDisable();
  }
  if (removed.awoken_) removed.onDestroy();
  scheduler_.cancel(removed);
  scheduler_.stopCoroutines(removed);
  removed.markDestroyed();
}

void Scene::runPendingStarts() {
  // A start waits only while its component is hidden or disabled; with nothing shown, enabled or
  // woken since the last look, every start still waits, in the same order.
  const unsigned long changes = frameLists_.changes();
  if (changes == startsLookedAt_) return;
  // Noted before any start hook runs, so a change made by one of them brings another look at the
  // next call.
  startsLookedAt_ = changes;
  // Starts asked for by these start hooks wait for the next call, as do hidden or disabled ones.
  startsUnderWay_.swap(pendingStarts_);
  for (Ref<Component>& handle : startsUnderWay_) {
    Component* component = handle.get();
    if (!component || component->destroyed_ || component->started_) continue;
    if (!component->isActiveAndEnabled()) {
      pendingStarts_.push_back(std::move(handle));
      continue;
    }
    component->started_ = true;
    component->start();
  }
  startsUnderWay_.clear();
}

void Scene::fixedUpdate() {
  // A component gets no updates before its start() has been called, even if it is already awake.
  forEachInPass(kFixedUpdatePass, [](Component& component) {
    if (component.started_) component.fixedUpdate();
  });
}

void Scene::update() {
  forEachInPass(kUpdatePass, [](Component& component) {
    if (component.started_) component.update();
  });
}

void Scene::dispatchFocus(bool focused) {
  // The focus hooks may hide or disable components further on, so each is checked again just
  // before its turn.
  std::vector<Component*> snapshot;
  forEachActiveComponent([&](Component& component) { snapshot.push_back(&component); });
  for (Component* component : snapshot)
    if (component->isActiveAndEnabled()) component->onApplicationFocus(focused);
}

void Scene::flushDestroyed() {
  // Hooks may destroy more objects. Those land in the emptied queue, not in the batch being
  // walked, and the loop goes round until none are left.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<GameObject>> batch;
    batch.swap(destroyQueue_);
    // The handle reads null when an earlier entry of the batch took this object with it, as when a
    // parent and its child were both queued.
    for (Ref<GameObject>& handle : batch)
      if (GameObject* object = handle.get()) destroyNow(*object);
  }
  removedComponents_.clear();
}

// Runs every onDisable() in the subtree before the first onDestroy(), and both before anything is
// freed, so the hooks can still reach the other objects of the tree.
void Scene::destroyNow(GameObject& object) {
  frameLists_.changed();
  // Only what was made: content still waiting is never built to be destroyed.
  ScratchList<GameObject*> subtree;
  auto collect = [&subtree](auto& self, GameObject& node) -> void {
    subtree->push_back(&node);
    for (const auto& child : node.children_) self(self, *child);
  };
  collect(collect, object);
  // The components of an object none of which woke have no hooks to run.
  for (GameObject* node : *subtree)
    if (node->woken_)
      for (const auto& component : node->components_)
        if (component->enableHookCalled_) {
          component->enableHookCalled_ = false;
          component->onDisable();
        }
  for (GameObject* node : *subtree)
    if (node->woken_)
      for (const auto& component : node->components_)
        if (component->awoken_ && !component->destroyed_) {
          component->destroyed_ = true;
          component->onDestroy();
        }
  tearDown(object);
  // The owner returned here is dropped at once, which frees the object itself.
  detach(object);
}

void Scene::tearDown(GameObject& object) {
  // Each lifetime ends as its teardown begins: a handle to anything of the tree reads null from
  // then on, and what is not reached yet is still whole. One walk, so that each object and
  // component is read once on its way out.
  object.markDestroyed();
  for (auto& component : object.components_) {
    component->destroyed_ = true;
    // The destructor calls this again to no effect. Ending a lifetime twice would put its slot on
    // the free list twice, and two later things would share it.
    component->markDestroyed();
    component.reset();
  }
  for (auto& child : object.children_) {
    tearDown(*child);
    child.reset();
  }
}

// Takes the object out of its parent's list, or out of the roots, and hands its ownership to the
// caller. The result is null if the list does not hold it.
std::unique_ptr<GameObject> Scene::detach(GameObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& owned) { return owned.get() == &object; });
  if (found == siblings.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*found);
  siblings.erase(found);
  return owned;
}

namespace SceneManager {
// Scene 0 is the only one there is. The load is only asked for here and happens in
// loadIfRequested(), so the hook that calls this is not destroyed while it runs.
void loadScene(int sceneIndex) {
  if (sceneIndex != 0) {
    Log::error("there is no scene " + std::to_string(sceneIndex));
    return;
  }
  if (Scene* scene = Scene::current()) scene->requestLoad();
}
}  // namespace SceneManager

}  // namespace engine
