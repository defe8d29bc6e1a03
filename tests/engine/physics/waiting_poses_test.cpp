// Static triggers carried round take their poses and new shapes late while nothing that moves is
// near: what a moving shape meets must not tell, and the begins of one step come in a fixed order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Scene;

struct StaticPiece {
  const char* what;
  std::function<void(GameObject&)> equip;
};

const StaticPiece kStaticPieces[] = {
    {"ColliderOnly", [](GameObject&) {}},
    {"StaticBody", [](GameObject& piece) { piece.addComponent<Rigidbody2D>(BodyType::Static); }},
};

// A target turning 15 degrees a step with a small trigger on its rim, at the top to begin with.
testing_support::Harness turningPiece(const StaticPiece& kind, std::function<Vec2(long)> knifePath,
                                      std::shared_ptr<Hits> hits) {
  return boot([&kind, knifePath = std::move(knifePath), hits](Scene& scene) {
    GameObject& target = addObject(scene, "Target", {0, 0});
    target.addComponent<Spinner>(15.0f);
    GameObject& piece = addObject(scene, "Piece", {0, 1}, &target);
    kind.equip(piece);
    piece.addComponent<BoxCollider2D>(Vec2{0.2f, 0.2f}).setTrigger(true);
    addKnife(scene, knifePath, hits);
  });
}

std::vector<long> framesOf(const Hits& hits) {
  std::vector<long> frames;
  for (const Hit& hit : hits)
    if (hit.receiver == "Knife") frames.push_back(hit.frame);
  return frames;
}

class CarriedStaticTrigger : public ::testing::TestWithParam<StaticPiece> {};

// The knife waits far off while the piece turns half round, then jumps to where the piece
// began: the piece, at the bottom by then, is not there, and it meets the knife when it comes
// back to the top a turn after it began.
TEST_P(CarriedStaticTrigger, IsNotMetWhereItStoodWhileNothingWasNear) {
  auto hits = std::make_shared<Hits>();
  auto harness = turningPiece(
      GetParam(),
      [](long frame) {
        return frame < 12 ? Vec2{5, 5} : Vec2{0, 1};
      },
      hits);
  steps(harness, 40);
  EXPECT_EQ(framesOf(*hits), (std::vector<long>{24}));
}

// The knife comes from far below straight up to the bottom of the rim, as a throw does, and
// meets the piece each time it passes.
TEST_P(CarriedStaticTrigger, IsMetOnTimeByAKnifeThatCameFromFarOff) {
  auto hits = std::make_shared<Hits>();
  auto harness = turningPiece(
      GetParam(),
      [](long frame) {
        return Vec2{0, std::min(-6.0f + 0.5f * frame, -1.0f)};
      },
      hits);
  steps(harness, 40);
  EXPECT_EQ(framesOf(*hits), (std::vector<long>{12, 36}));
}

INSTANTIATE_TEST_SUITE_P(Physics, CarriedStaticTrigger, ::testing::ValuesIn(kStaticPieces), ByWhat{});

struct Rescale {
  const char* what;
  int piece;  // in kStaticPieces
  float scale;
  float knifeX;  // where the knife comes to, right of the piece's centre
  bool begins;
};

class WaitingShape : public ::testing::TestWithParam<Rescale> {};

// A circle of radius 0.5 is scaled while the knife is far off; the knife then comes to a place
// that only the new shape covers (growing), or only the old one (shrinking).
TEST_P(WaitingShape, IsTheNewOneWhenAKnifeComes) {
  const Rescale& rescale = GetParam();
  auto hits = std::make_shared<Hits>();
  auto harness = boot([&](Scene& scene) {
    GameObject& target = addObject(scene, "Target", {0, 0});
    GameObject& piece = addObject(scene, "Piece", {0, 0}, &target);
    kStaticPieces[rescale.piece].equip(piece);
    piece.addComponent<CircleCollider2D>(0.5f).setTrigger(true);
    addKnife(
        scene,
        [x = rescale.knifeX](long frame) {
          return frame < 5 ? Vec2{5, 5} : Vec2{x, 0};
        },
        hits);
  });
  steps(harness, 2);
  harness.scene().find("Target")->transform.localScale = {rescale.scale, rescale.scale, 1};
  steps(harness, 6);
  EXPECT_EQ(framesOf(*hits), rescale.begins ? std::vector<long>{5} : std::vector<long>{});
}

INSTANTIATE_TEST_SUITE_P(Physics, WaitingShape,
                         ::testing::Values(Rescale{"GrownColliderOnly", 0, 3.0f, 1.2f, true},
                                           Rescale{"GrownStaticBody", 1, 3.0f, 1.2f, true},
                                           Rescale{"ShrunkColliderOnly", 0, 0.2f, 0.4f, false},
                                           Rescale{"ShrunkStaticBody", 1, 0.2f, 0.4f, false}),
                         ByWhat{});

// A static piece that turned without taking its pose, let go as the target's break lets its
// knives go: it falls from where it was shown, not from where its body was left.
TEST(CarriedStaticBody, SetFreeFallsFromItsObjectsPose) {
  auto hits = std::make_shared<Hits>();
  auto harness = turningPiece(kStaticPieces[1], parkedAt({5, 5}), hits);
  steps(harness, 6);
  GameObject& piece = *harness.scene().find("Piece");
  const Vec2 shown = piece.position().xy();
  ASSERT_NEAR(shown.x, -1.0f, 1e-4f);
  auto& body = *piece.getComponent<Rigidbody2D>();
  body.setBodyType(BodyType::Dynamic);
  piece.setParent(nullptr);
  steps(harness, 1);
  EXPECT_NEAR(piece.position().x, shown.x, 1e-4f);
  EXPECT_LT(piece.position().y, shown.y);
  EXPECT_GT(piece.position().y, shown.y - 0.1f);
}

// A static trigger that grew while nothing that moves was near, then set free: code reads the
// weight of the shape its object's scale gives it before the next step, as it did when shapes
// followed their scale every step.
TEST(GrownStaticBody, SetFreeWeighsWhatItsScaleMakesIt) {
  auto harness = boot([](Scene& scene) {
    GameObject& piece = addObject(scene, "Piece", {0, 0});
    piece.addComponent<Rigidbody2D>(BodyType::Static);
    piece.addComponent<BoxCollider2D>(Vec2{1, 1}).setTrigger(true);
  });
  GameObject& piece = *harness.scene().find("Piece");
  steps(harness, 1);
  piece.transform.localScale = {2, 2, 1};
  steps(harness, 1);
  auto& body = *piece.getComponent<Rigidbody2D>();
  body.setBodyType(BodyType::Dynamic);
  EXPECT_NEAR(body.mass(), 4.0f, 1e-4f);
}

struct TypeChange {
  const char* what;
  BodyType from;
  bool targetTurnsFarOff;
};

class MadeDynamicInATrigger : public ::testing::TestWithParam<TypeChange> {};

// A crate that turns dynamic where it stands, inside a trigger, meets the trigger in the next
// step, as it did while the piece on a target turning far off was given its pose every step,
// and as it does when nothing else moves.
TEST_P(MadeDynamicInATrigger, MeetsItInTheNextStep) {
  auto hits = std::make_shared<Hits>();
  auto harness = boot([&](Scene& scene) {
    GameObject& target = addObject(scene, "Target", {10, 0});
    if (GetParam().targetTurnsFarOff) target.addComponent<Spinner>(15.0f);
    addObject(scene, "Piece", {0, 1}, &target).addComponent<BoxCollider2D>(Vec2{0.2f, 0.2f}).setTrigger(true);
    GameObject& gate = addObject(scene, "Gate", {0, 0});
    gate.addComponent<CircleCollider2D>(0.3f).setTrigger(true);
    gate.addComponent<TriggerRecorder>(hits);
    GameObject& crate = addObject(scene, "Crate", {0, 0});
    crate.addComponent<Rigidbody2D>(GetParam().from).setGravityScale(0);
    crate.addComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
  });
  steps(harness, 3);
  ASSERT_TRUE(hits->empty());
  harness.scene().find("Crate")->getComponent<Rigidbody2D>()->setBodyType(BodyType::Dynamic);
  steps(harness, 1);
  EXPECT_EQ(count(*hits, "Gate", "Crate"), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, MadeDynamicInATrigger,
                         ::testing::Values(TypeChange{"FromKinematic", BodyType::Kinematic, true},
                                           TypeChange{"FromStatic", BodyType::Static, true},
                                           TypeChange{"FromKinematicWhileNothingMoves", BodyType::Kinematic, false}),
                         ByWhat{});

// Five tiles in a row, made in an order that is neither their places nor their names', all
// first touched by the knife in one step.
TEST(TriggerBegins, OfOneStepAreToldInTheOrderTheCollidersWereMade) {
  auto hits = std::make_shared<Hits>();
  auto harness = boot([hits](Scene& scene) {
    const float places[] = {0.3f, -0.3f, 0.0f, 0.15f, -0.15f};
    const char* names[] = {"D", "B", "E", "A", "C"};
    for (int i = 0; i < 5; ++i) {
      GameObject& tile = addObject(scene, names[i], {places[i], 0});
      tile.addComponent<CircleCollider2D>(0.05f).setTrigger(true);
      tile.addComponent<TriggerRecorder>(hits);
    }
    GameObject& knife = addKnife(
        scene,
        [](long frame) {
          return frame < 3 ? Vec2{0, -3} : Vec2{0, 0};
        },
        hits);
    knife.getComponent<BoxCollider2D>()->setSize({0.8f, 0.2f});
  });
  steps(harness, 5);
  std::vector<std::string> told;
  for (const Hit& hit : *hits) told.push_back(hit.receiver + ">" + hit.other);
  // Each pair is told to its older collider's object first.
  EXPECT_EQ(told, (std::vector<std::string>{"D>Knife", "Knife>D", "B>Knife", "Knife>B", "E>Knife", "Knife>E", "A>Knife",
                                            "Knife>A", "C>Knife", "Knife>C"}));
}

}  // namespace
}  // namespace physics_test
