#pragma once
// Small scenes for the physics tests: a knife moved by code, turning parents, and a component
// that writes down every trigger begin its object hears of.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"

namespace physics_test {

using engine::Vec2;

struct Hit {
  std::string receiver;
  std::string other;
  long frame;
};

using Hits = std::vector<Hit>;

// Writes down each onTriggerEnter2D of its object, then runs an optional reaction.
class TriggerRecorder : public engine::Behaviour<TriggerRecorder> {
 public:
  using Reaction = std::function<void(TriggerRecorder& self, engine::Collider2D& other)>;

  TriggerRecorder(std::shared_ptr<Hits> hits, Reaction reaction = {})
      : hits_(std::move(hits)), reaction_(std::move(reaction)) {}

  void onTriggerEnter2D(engine::Collider2D& other) override {
    hits_->push_back({gameObject().name, other.gameObject().name, engine::Time::frameCount()});
    if (reaction_) reaction_(*this, other);
  }

 private:
  std::shared_ptr<Hits> hits_;
  Reaction reaction_;
};

// Turns its object every physics step, as the target does.
class Spinner : public engine::Behaviour<Spinner> {
 public:
  explicit Spinner(float degreesPerStep) : degreesPerStep_(degreesPerStep) {}
  void fixedUpdate() override { gameObject().rotate(degreesPerStep_); }

 private:
  float degreesPerStep_;
};

// Puts its object where `path` says for the coming step, as the game moves the flying knife.
class CodeMover : public engine::Behaviour<CodeMover> {
 public:
  explicit CodeMover(std::function<Vec2(long frame)> path) : path_(std::move(path)) {}
  void fixedUpdate() override {
    Vec2 at = path_(engine::Time::frameCount());
    gameObject().setPosition({at.x, at.y, 0});
  }

 private:
  std::function<Vec2(long frame)> path_;
};

inline const Vec2 kKnifeSize{0.1f, 0.6f};

// A flying knife: a dynamic trigger box that code moves along `path` with no gravity.
inline engine::GameObject& addKnife(engine::Scene& scene, std::function<Vec2(long frame)> path,
                                    std::shared_ptr<Hits> hits, TriggerRecorder::Reaction reaction = {}) {
  engine::GameObject& knife = scene.create("Knife");
  Vec2 start = path(0);
  knife.transform.localPosition = {start.x, start.y, 0};
  auto& body = knife.addComponent<engine::Rigidbody2D>();
  body.setGravityScale(0);
  knife.addComponent<engine::BoxCollider2D>(kKnifeSize).setTrigger(true);
  knife.addComponent<CodeMover>(std::move(path));
  knife.addComponent<TriggerRecorder>(std::move(hits), std::move(reaction));
  return knife;
}

inline std::function<Vec2(long)> parkedAt(Vec2 where) {
  return [where](long) { return where; };
}

inline engine::GameObject& addObject(engine::Scene& scene, const std::string& name, Vec2 at,
                                     engine::GameObject* parent = nullptr) {
  engine::GameObject& object = scene.create(name, parent);
  object.transform.localPosition = {at.x, at.y, 0};
  return object;
}

inline testing_support::Harness boot(engine::Scene::Layout layout) {
  return testing_support::Harness(engine::Game{std::move(layout), {}});
}

// One frame of exactly one physics step.
inline void steps(testing_support::Harness& harness, int count) {
  for (int i = 0; i < count; ++i) harness.app().frame(engine::Time::kFixedDeltaTime);
}

// Names the cases of a table by their `what`.
struct ByWhat {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.what;
  }
};

inline engine::PhysicsWorld& world() { return *engine::PhysicsWorld::current(); }

inline int count(const Hits& hits, const std::string& receiver, const std::string& other) {
  int found = 0;
  for (const Hit& hit : hits) found += hit.receiver == receiver && hit.other == other;
  return found;
}

}  // namespace physics_test
