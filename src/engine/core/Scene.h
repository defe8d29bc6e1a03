#pragma once
// The one scene of the game: owns the objects, runs their hooks in frame order, schedules
// named calls and coroutines, and rebuilds itself from its layout function on a reload.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Scene {
 public:
  using Layout = std::function<void(Scene&)>;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene of the running application (the most recently constructed one still alive).
  static Scene* current();

  void setLayout(Layout layout) { layout_ = std::move(layout); }
  // Builds the scene from its layout right away: the first load of a run.
  void loadNow();
  // Asks for a reload at the end of the frame; several requests in one frame load once.
  void requestLoad() { loadRequested_ = true; }
  bool loadRequested() const { return loadRequested_; }
  int loadCount() const { return loadCount_; }
  bool building() const { return building_; }
  // The required references found empty after the last build, each also written as one error
  // line. A debug build stops on them unless faults are tolerated (a test that makes some).
  const std::vector<LayoutFault>& layoutFaults() const { return layoutFaults_; }
  static void tolerateLayoutFaults(bool tolerate);

  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Clones the hierarchy of `original` with its components under `parent` (by default the
  // original's parent), with the same local transform. The clone's hooks run as it is shown.
  GameObject& instantiate(const GameObject& original);
  GameObject& instantiate(const GameObject& original, GameObject* parent);
  // Destroys the object and its children at the end of the frame.
  void destroy(GameObject& object);
  void keepAcrossLoads(GameObject& object);

  const ObjectList& roots() const { return roots_; }
  // An object by its path from a root ("Canvas/Home/Play") or, without a slash, by name anywhere.
  // Hidden objects are found too.
  GameObject* find(std::string_view path) const;
  std::vector<GameObject*> findWithTag(std::string_view tag) const;
  // Every component of a kind on an object shown in the hierarchy, enabled, in hierarchy order.
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> found;
    forEachActiveComponent([&](Component& component) {
      if (T* match = componentAs<T>(component)) found.push_back(match);
    });
    return found;
  }
  // Visits every object in hierarchy order (parents before children); hidden subtrees are
  // skipped unless includeHidden.
  void forEachObject(const std::function<void(GameObject&)>& visit, bool includeHidden = false) const;
  size_t objectCount() const;

  Scheduler& scheduler() { return scheduler_; }
  // How many times objects were made, moved, shown, hidden or destroyed, or components added,
  // removed, enabled or disabled. Objects keep their names, so a search by path finds the same
  // while this stands still.
  unsigned long changes() const { return frameLists_.changes(); }

  // Visits the components of a frame pass in hierarchy order, as they stood when it began;
  // those hidden, disabled or removed on the way are skipped (FrameLists.h).
  template <class Visit>
  void forEachInPass(FramePass pass, Visit&& visit) {
    frameLists_.run(roots_, pass, visit);
  }
  const std::vector<Component*>& passMembers(FramePass pass) { return frameLists_.members(roots_, pass); }
  // Called by objects and components when what the passes visit may have changed.
  void frameListsChanged() { frameLists_.changed(); }

  // Passes of the frame, called by the application in frame order.
  void runPendingStarts();
  void fixedUpdate();
  void update();
  void dispatchFocus(bool focused);
  void flushDestroyed();
  void loadIfRequested();

  // Called by GameObject when shown flags change or components arrive.
  void activationChanged(const std::vector<GameObject*>& changed);
  void componentAttached(Component& component);
  void componentRemoved(std::unique_ptr<Component> component);

 private:
  friend class GameObject;
  // Runs the content builder of `object` (GameObject::deferContent) as a load runs the layout,
  // and checks what it made as a load checks the layout.
  void buildDeferredContent(GameObject& object, const GameObject::ContentBuilder& build);
  void forEachActiveComponent(const std::function<void(Component&)>& visit) const;
  void awaken(Component& component);
  void destroyNow(GameObject& object);
  // Ends the lifetimes of the object and all below it and frees what is below it.
  void tearDown(GameObject& object);
  std::unique_ptr<GameObject> detach(GameObject& object);
  std::unique_ptr<GameObject> cloneTree(const GameObject& source, GameObject* parent);
  void buildFromLayout();

  void checkLayout();
  void reportLayoutFaults(const std::vector<LayoutFault>& faults);

  Layout layout_;
  std::vector<LayoutFault> layoutFaults_;
  ObjectList roots_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> startsUnderWay_;  // kept for its room: a frame allocates nothing
  unsigned long startsLookedAt_ = ~0ul;  // frameLists_.changes() when the pending starts were last run
  FrameLists frameLists_;
  std::vector<std::unique_ptr<Component>> removedComponents_;
  Scheduler scheduler_;
  Scene* previous_ = nullptr;
  bool building_ = false;
  bool loadRequested_ = false;
  int loadCount_ = 0;
};

// Scene loading by number; the game has one scene, number 0.
namespace SceneManager {
void loadScene(int sceneIndex);
}

}  // namespace engine
