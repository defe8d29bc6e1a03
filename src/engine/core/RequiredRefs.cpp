/*
 * Walks a tree of objects, parents before children, and turns the empty references that components
 * list into layout faults with a path, a field and a kind. The same wording serves guards that
 * meet an empty reference during play, where a set of past reports keeps the log from repeating.
 */
#include "engine/core/RequiredRefs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

std::string describe(const LayoutFault& fault) {
  return "layout fault: " + fault.object + " has no " + fault.kind + " in its field " + fault.field;
}

std::string kindName(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, so the pointer frees it with std::free. If
  // demangling fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  std::string name = status == 0 && readable ? readable.get() : type.name();
  constexpr std::string_view engineSpace = "engine::";
  // Only a leading engine:: goes; one inside template arguments stays.
  if (name.starts_with(engineSpace)) name.erase(0, engineSpace.size());
  return name;
}

std::string objectPath(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) path = up->name + "/" + path;
  return path;
}

namespace {
void addFaults(const GameObject& object, std::vector<LayoutFault>& faults) {
  if (object.contentDeferred()) return;
  // Most objects carry only components that list nothing (RectTransform, Image, Text...).
  if (object.mayListRequiredRefs()) {
    for (const auto& component : object.components()) {
      // A fresh list for each component, since requiredRefs() adds to what is already there.
      RequiredRefs refs;
      component->requiredRefs(refs);
      for (const RequiredRefs::Missing& missing : refs.missing())
        faults.push_back({objectPath(object), missing.field, missing.kind});
    }
  }
  for (size_t i = 0; i < object.childCount(); ++i) addFaults(object.child(i), faults);
}
}  // namespace

std::vector<LayoutFault> findLayoutFaults(const GameObject& subtree) {
  std::vector<LayoutFault> faults;
  addFaults(subtree, faults);
  return faults;
}

std::vector<LayoutFault> findLayoutFaults(const Scene& scene) {
  std::vector<LayoutFault> faults;
  for (const auto& root : scene.roots()) addFaults(*root, faults);
  return faults;
}

void reportMissingOnce(const Component& owner, std::string_view field, const std::type_info& kind) {
  // Keyed by the component's lifetime, which no later component shares.
  static std::set<std::pair<LifetimeId, std::string>> reported;
  // The insertion itself is the test: it fails when this component has already reported this
  // field, so a guard that runs every frame logs once.
  if (!reported.emplace(owner.lifetime(), std::string(field)).second) return;
  Log::error(describe({objectPath(owner.gameObject()), std::string(field), kindName(kind)}));
}

}  // namespace engine
