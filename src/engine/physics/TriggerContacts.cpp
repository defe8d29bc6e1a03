/*
 * Queues the contacts that involve a sensor while Box2D steps, then delivers them as
 * onTriggerEnter2D calls. BeginContact stores each pair with its serials and fixture generations;
 * dispatch sorts the pairs and checks them again before notify reaches the components.
 */
#include "engine/physics/TriggerContacts.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine::physics {
namespace {

// Components may be added or removed by the handlers, so the list is taken before the calls.
void notify(GameObject& receiver, Collider2D& other) {
  std::vector<Ref<Component>> components;
  components.reserve(receiver.components().size());
  for (const auto& component : receiver.components()) components.emplace_back(component.get());
  // Each handle is resolved only at its turn, because an earlier handler may have removed or
  // disabled that component.
  for (const Ref<Component>& handle : components)
    if (Component* component = handle.get(); component && component->isActiveAndEnabled())
      component->onTriggerEnter2D(other);
}

}  // namespace

void TriggerContacts::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  if (!a.IsSensor() && !b.IsSensor()) return;
  Collider2D* older = &Collider2D::of(a);
  Collider2D* newer = &Collider2D::of(b);
  // Fixture order within a contact is Box2D's choice: serials 7 and 3 are stored as 3 and 7.
  if (newer->serial() < older->serial()) std::swap(older, newer);
  pending_.push_back(
      {{*older, older->fixtureGeneration()}, {*newer, newer->fixtureGeneration()}, older->serial(), newer->serial()});
}

void TriggerContacts::dispatch() {
  std::vector<Begin> begins;
  // Emptying the queue first keeps the loop's list fixed: a begin recorded while handlers run
  // waits for the next dispatch.
  begins.swap(pending_);
  // Pairs (2,9), (1,5) and (2,4) are told as (1,5), (2,4), (2,9).
  std::sort(begins.begin(), begins.end(), [](const Begin& x, const Begin& y) {
    return x.olderSerial != y.olderSerial ? x.olderSerial < y.olderSerial : x.newerSerial < y.newerSerial;
  });
  for (const Begin& begin : begins) {
    Collider2D* a = begin.a.collider.get();
    Collider2D* b = begin.b.collider.get();
    if (!a || !b || !a->reportsFor(begin.a.fixtureGeneration) || !b->reportsFor(begin.b.fixtureGeneration)) continue;
    notify(a->gameObject(), *b);
    // A collider that a handler removed is gone, though its memory lasts till the frame ends.
    if (!begin.a.collider || !begin.b.collider) continue;
    notify(b->gameObject(), *a);
  }
}

}  // namespace engine::physics
