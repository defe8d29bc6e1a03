/*
 * Fills the lists of the passes in one depth-first walk from the roots, run only when a change has
 * marked them stale, and looks up a pass's list by the position of its bit.
 */
#include "engine/core/FrameLists.h"

#include <bit>

#include "engine/core/GameObject.h"

namespace engine {

const std::vector<Component*>& FrameLists::members(const ObjectList& roots,
                                                   FramePass pass) {
  refresh(roots);
  return passOf(pass).members;
}

FrameLists::Pass& FrameLists::passOf(FramePass pass) {
  // The bit's position is the index: kAnimationPass is 4, with two trailing zeros, so passes_[2].
  static_assert(kAnimationPass == 1u << (kPassCount - 1), "every pass has a list");
  return passes_[std::countr_zero(static_cast<unsigned>(pass))];
}

void FrameLists::refresh(const ObjectList& roots) {
  if (!stale_) return;
  stale_ = false;
  for (Pass& pass : passes_) pass.members.clear();
  for (const auto& root : roots) gather(*root);
}

void FrameLists::gather(const GameObject& object) {
  // Descendants of a hidden object are hidden too, so the whole branch is skipped.
  if (!object.activeInHierarchy_) return;
  for (const auto& component : object.components_) {
    // Most components (layout, images, texts, colliders) take part in no pass: asked first.
    const unsigned passes = component->passes_;
    if (passes == 0 || !component->awoken_ || !component->enabled_ || component->destroyed_) continue;
    for (int index = 0; index < kPassCount; ++index)
      if (passes & (1u << index)) passes_[index].members.push_back(component.get());
  }
  for (const auto& child : object.children_) gather(*child);
}

bool FrameLists::stillListed(const Component& component) { return component.isActiveAndEnabled(); }

}  // namespace engine
