#pragma once
// An element's render cache (the texture of a rounded rect or of a text), made the first time the
// element is drawn. Most elements a load makes sit on screens that stay hidden, and a headless run
// draws none, so each would otherwise carry the cache's fields, made and torn down with it, for
// nothing. The room comes from the scene's block pool, as the element's own does. A copy starts
// empty, as the caches' own copies do.
#include <new>

#include "engine/core/BlockPool.h"

namespace engine::ui {

template <class Cache>
class MadeWhenDrawn {
 public:
  MadeWhenDrawn() = default;
  MadeWhenDrawn(const MadeWhenDrawn&) {}
  MadeWhenDrawn& operator=(const MadeWhenDrawn&) = delete;
  ~MadeWhenDrawn() {
    if (!made_) return;
    made_->~Cache();
    blocks::give(made_, sizeof(Cache));
  }

  Cache& operator*() {
    if (!made_) made_ = new (blocks::take(sizeof(Cache))) Cache();
    return *made_;
  }
  Cache* operator->() { return &**this; }

 private:
  Cache* made_ = nullptr;
};

}  // namespace engine::ui
