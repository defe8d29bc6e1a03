// Colliders follow their objects: turning parents carry them round, world scale sizes them.
#include <gtest/gtest.h>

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

// Keeps the order in which the hits were recorded, and a frame appears twice if the receiver heard
// two begins in it.
std::vector<long> framesHeardBy(const Hits& hits, const std::string& receiver) {
  std::vector<long> frames;
  for (const Hit& hit : hits)
    if (hit.receiver == receiver) frames.push_back(hit.frame);
  return frames;
}

// What the piece on the target's rim carries besides its box: nothing (a rim obstacle), or
// a body as a stuck knife has.
struct RimPiece {
  const char* what;
  // Called before the piece gets its box, so the collider finds the body, if there is one, already
  // in place.
  std::function<void(GameObject&)> equip;
};

class TurningTarget : public ::testing::TestWithParam<RimPiece> {};

TEST_P(TurningTarget, CarriesItsPieceIntoTheParkedKnifeOncePerTurn) {
  auto hits = std::make_shared<Hits>();
  auto harness = boot([&](Scene& scene) {
    GameObject& target = addObject(scene, "Target", {0, 0});
    // A full turn takes 24 steps, so 40 steps bring the piece to the bottom twice; a third pass
    // would come at step 60.
    target.addComponent<Spinner>(15.0f);
    GameObject& piece = addObject(scene, "Piece", {0, 1}, &target);
    GetParam().equip(piece);
    piece.addComponent<BoxCollider2D>(Vec2{0.2f, 0.2f}).setTrigger(true);
    piece.addComponent<TriggerRecorder>(hits);
    addKnife(scene, parkedAt({0, -1}), hits);
  });

  steps(harness, 40);
  // The piece starts at the top and turns 15 degrees a step: it is at the bottom, in the
  // knife, at steps 12 and 36, and far enough from it at every other step.
  EXPECT_EQ(framesHeardBy(*hits, "Knife"), (std::vector<long>{12, 36}));
  // Both sides must hear each meeting exactly once. One step away from the bottom the piece's
  // centre is 0.26 to the side and its near edge about 0.14, clear of the knife's edge at 0.05, so
  // each pass ends and the next one counts as a new begin.
  EXPECT_EQ(framesHeardBy(*hits, "Piece"), (std::vector<long>{12, 36}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TurningTarget,
    ::testing::Values(
        RimPiece{"ColliderOnly", [](GameObject&) {}},
        RimPiece{"StaticBody", [](GameObject& piece) { piece.addComponent<Rigidbody2D>(BodyType::Static); }},
        RimPiece{"KinematicBody", [](GameObject& piece) { piece.addComponent<Rigidbody2D>(BodyType::Kinematic); }},
        RimPiece{"WeightlessDynamicBody",
                 [](GameObject& piece) { piece.addComponent<Rigidbody2D>().setGravityScale(0); }}),
    ByWhat{});

// One scale applied to one shape, and whether the shape should then reach the parked knife.
struct Scaling {
  const char* what;
  bool onParent;  // else on the collider's own object
  Vec2 scale;
  std::function<void(GameObject&)> addShape;
  bool reachesKnife;
};

class WorldScale : public ::testing::TestWithParam<Scaling> {};

// The knife is parked with its left edge 0.75 from the piece's centre.
TEST_P(WorldScale, SizesTheShape) {
  const Scaling& scaling = GetParam();
  auto hits = std::make_shared<Hits>();
  auto harness = boot([&](Scene& scene) {
    GameObject& holder = addObject(scene, "Holder", {0, 0});
    GameObject& piece = addObject(scene, "Piece", {0, 0}, &holder);
    GameObject& scaled = scaling.onParent ? holder : piece;
    // Scaled before the shape is added, so the shape is built under the scale being tested.
    scaled.transform.localScale = {scaling.scale.x, scaling.scale.y, 1};
    scaling.addShape(piece);
    piece.getComponent<engine::Collider2D>()->setTrigger(true);
    addKnife(scene, parkedAt({0.8f, 0}), hits);
  });
  steps(harness, 3);
  // The overlap lasts for all three steps but begins once, so the count is one and not three.
  EXPECT_EQ(count(*hits, "Knife", "Piece"), scaling.reachesKnife ? 1 : 0);
}

// This shape and the two after it reach 0.5 to the right when unscaled, short of the knife's edge
// at 0.75, and 1.0 when doubled.
void unitBox(GameObject& piece) { piece.addComponent<BoxCollider2D>(Vec2{1, 1}); }
void unitCircle(GameObject& piece) { piece.addComponent<CircleCollider2D>(0.5f); }
// Scaling the size alone would put the right edge at 0.4 + 0.2 = 0.6, still short, so the doubled
// case passes only if the offset scales too.
void smallBoxOffsetRight(GameObject& piece) { piece.addComponent<BoxCollider2D>(Vec2{0.2f, 0.2f}, Vec2{0.4f, 0}); }

// The stretched boxes tell the axes apart: x = 2 reaches 1.0, x = 0.5 only 0.25. A circle has one
// radius and takes the larger axis, so {0.5, 2} gives it a radius of 1 and it reaches the knife
// although x shrinks.
INSTANTIATE_TEST_SUITE_P(Physics, WorldScale,
                         ::testing::Values(Scaling{"BoxUnscaled", true, {1, 1}, unitBox, false},
                                           Scaling{"BoxUnderDoubledParent", true, {2, 2}, unitBox, true},
                                           Scaling{"BoxDoubledItself", false, {2, 2}, unitBox, true},
                                           Scaling{"BoxStretchedAcrossTheKnife", true, {2, 0.5f}, unitBox, true},
                                           Scaling{"BoxStretchedAlongTheKnife", true, {0.5f, 2}, unitBox, false},
                                           Scaling{"CircleUnscaled", true, {1, 1}, unitCircle, false},
                                           Scaling{"CircleUnderDoubledParent", true, {2, 2}, unitCircle, true},
                                           Scaling{"CircleTakesTheLargerAxis", true, {0.5f, 2}, unitCircle, true},
                                           Scaling{"OffsetUnscaled", true, {1, 1}, smallBoxOffsetRight, false},
                                           Scaling{
                                               "OffsetScalesWithTheObject", true, {2, 2}, smallBoxOffsetRight, true}),
                         ByWhat{});

// A circle at the centre of a scaled, turning holder. Turning alone leaves the area it covers
// unchanged, so a change in contact must come from its size. The hits come before the harness
// because the layout copies the pointer.
struct ScaledTurner {
  std::shared_ptr<Hits> hits = std::make_shared<Hits>();
  testing_support::Harness harness;

  explicit ScaledTurner(Vec2 knifeAt)
      : harness(boot([hits = hits, knifeAt](Scene& scene) {
          GameObject& holder = addObject(scene, "Holder", {0, 0});
          holder.transform.localScale = {1.5f, 1.5f, 1};
          holder.addComponent<Spinner>(7.0f);
          GameObject& piece = addObject(scene, "Piece", {0, 0}, &holder);
          piece.addComponent<CircleCollider2D>(0.5f).setTrigger(true);
          addKnife(scene, parkedAt(knifeAt), hits);
        })) {}

  // Changes the scale directly on the transform, with no call to the collider, which has to notice
  // it by itself.
  void scaleHolder(float scale) { harness.scene().find("Holder")->transform.localScale = {scale, scale, 1}; }
};

TEST(ScaledColliders, KeepTheirShapeWhileTheirParentTurns) {
  ScaledTurner turner({0.5f, 0});
  steps(turner.harness, 60);
  // 60 steps of 7 degrees are more than a full turn. A radius that wavered with the angle could
  // break the contact and begin it again, giving more than one.
  EXPECT_EQ(count(*turner.hits, "Knife", "Piece"), 1);
}

TEST(ScaledColliders, FollowAScaleChangedAtRunTime) {
  // Radius 0.75 at scale 1.5: short of the knife's edge at 0.95.
  ScaledTurner turner({1.0f, 0});
  steps(turner.harness, 5);
  EXPECT_EQ(count(*turner.hits, "Knife", "Piece"), 0);
  turner.scaleHolder(2.5f);
  // At 2.5 the radius is 1.25, past the edge at 0.95, and a single step must be enough to show it.
  steps(turner.harness, 1);
  EXPECT_EQ(count(*turner.hits, "Knife", "Piece"), 1);
  turner.scaleHolder(1.0f);
  steps(turner.harness, 5);
  // Back at scale 1 the radius is 0.5 and the contact ends; the count stays at one because only
  // begins are recorded.
  EXPECT_EQ(count(*turner.hits, "Knife", "Piece"), 1);
}

}  // namespace
}  // namespace physics_test
