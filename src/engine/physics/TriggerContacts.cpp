#include "engine/physics/TriggerContacts.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine::physics {
namespace {

Collider2D& colliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

bool bothAlive(const Ref<Collider2D>& a, const Ref<Collider2D>& b) { return a && b; }

// Components may be added or removed by the handlers, so the list is taken before the calls.
void notify(GameObject& receiver, Collider2D& other) {
  std::vector<Ref<Component>> components;
  components.reserve(receiver.components().size());
  for (const auto& component : receiver.components()) components.emplace_back(component.get());
  for (const Ref<Component>& component : components)
    if (component && component->isActiveAndEnabled()) component->onTriggerEnter2D(other);
}

}  // namespace

void TriggerContacts::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  if (!a.IsSensor() && !b.IsSensor()) return;
  Collider2D& colliderA = colliderOf(a);
  Collider2D& colliderB = colliderOf(b);
  pending_.push_back({{colliderA, colliderA.fixtureGeneration()}, {colliderB, colliderB.fixtureGeneration()}});
}

void TriggerContacts::dispatch() {
  std::vector<Begin> begins;
  begins.swap(pending_);
  for (const Begin& begin : begins) {
    if (!bothAlive(begin.a.collider, begin.b.collider)) continue;
    if (!begin.a.collider->reportsFor(begin.a.fixtureGeneration) ||
        !begin.b.collider->reportsFor(begin.b.fixtureGeneration))
      continue;
    notify(begin.a.collider->gameObject(), *begin.b.collider);
    if (!bothAlive(begin.a.collider, begin.b.collider)) continue;
    notify(begin.b.collider->gameObject(), *begin.a.collider);
  }
}

}  // namespace engine::physics
