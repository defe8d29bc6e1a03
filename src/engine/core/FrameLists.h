#pragma once
// The components that each frame pass visits, in hierarchy order (parents before children, an
// object's components in the order they were added): those awake, enabled and not destroyed on
// objects shown in the hierarchy. The scene says when any of that may have changed; the lists
// are then gathered again once, before the next pass reads them, so a frame without changes
// walks only its lists. Nothing here allocates once the lists have reached their size.
#include <memory>
#include <vector>

#include "engine/core/FramePass.h"
#include "engine/core/ObjectLists.h"

namespace engine {

class Component;
class GameObject;

class FrameLists {
 public:
  // Something that decides membership or order changed: a component added, removed, enabled,
  // disabled, woken or destroyed, an object shown, hidden, created, moved or destroyed.
  void changed() {
    stale_ = true;
    ++changes_;
  }
  // How many changes there have been: work that depends on the same things (which components
  // are awake, enabled and shown) can tell that nothing moved since it last looked.
  unsigned long changes() const { return changes_; }

  // Calls `visit` on each component of the pass as the lists stood when the pass began, skipping
  // those disabled, hidden or destroyed by an earlier visit; components that join during the
  // pass wait for the next one.
  template <class Visit>
  void run(const ObjectList& roots, FramePass pass, Visit&& visit) {
    refresh(roots);
    Pass& entry = passOf(pass);
    if (entry.running) {
      // A pass run from inside itself keeps a snapshot of its own.
      const std::vector<Component*> snapshot = entry.members;
      visitListed(snapshot, visit);
      return;
    }
    entry.running = true;
    entry.snapshot.assign(entry.members.begin(), entry.members.end());
    visitListed(entry.snapshot, visit);
    entry.snapshot.clear();
    entry.running = false;
  }

  // The current members of a pass, for tests and benchmarks.
  const std::vector<Component*>& members(const ObjectList& roots, FramePass pass);

 private:
  struct Pass {
    std::vector<Component*> members;
    std::vector<Component*> snapshot;
    bool running = false;
  };
  static constexpr int kPassCount = 3;

  // Every way out of a list (disabled, hidden, destroyed) is counted as a change by the call that
  // makes it, so while the count stands where it stood when the snapshot was taken, each member
  // is still listed; only after a change is each one asked again.
  template <class Visit>
  void visitListed(const std::vector<Component*>& snapshot, Visit& visit) const {
    const unsigned long asTaken = changes_;
    for (Component* component : snapshot)
      if (changes_ == asTaken || stillListed(*component)) visit(*component);
  }
  Pass& passOf(FramePass pass);
  void refresh(const ObjectList& roots);
  void gather(const GameObject& object);
  static bool stillListed(const Component& component);

  Pass passes_[kPassCount];
  bool stale_ = true;
  unsigned long changes_ = 0;
};

}  // namespace engine
