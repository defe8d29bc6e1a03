/*
 * Builds the world side of the play scene in code and hands back pointers to the parts that other
 * builders wire up. Effects and the background animator are made first, because the rim tiles and
 * the knife template keep references to them; the target and its break effect follow, and the
 * manager is given the template and the target near the end. Rim pieces, pooled knives, fragments,
 * bursts and the template start inactive and wait for game code to show them. The particle and
 * animation presets are read while building, so they have to be loaded beforehand.
 */
#include "layout/PlayField.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Apple.h"
#include "gameplay/Hit_LastFX.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/PlayFieldGeometry.h"
#include "gameplay/PopUpEffect.h"
#include "gameplay/TargetRotation.h"
#include "layout/AnimationPresets.h"
#include "layout/ParticlePresets.h"

using namespace engine;
using anim::State;

namespace {

// At 2 degrees a step, a full turn takes 180 physics steps.
constexpr float kBaseTurningSpeed = 2.0f;  // degrees per physics step
// Sixteen steps of 0.25 cover 4 units, so a change to the force also changes how many steps a
// throw lasts.
constexpr float kKnifeForce = 0.25f;       // units per physics step: a throw takes 16 steps
constexpr float kBounceStep = 0.5f;

// Sorting: stuck and flying knives slip behind the wood, rim pieces sit on it.
constexpr int kBehindTarget = -10;
// The wood is drawn at 0 and its white flash at 1, so 2 keeps rim pieces above both; break
// fragments use 5 and effects 10.
constexpr int kOnTarget = 2;
constexpr int kEffects = 10;

// Apples sit every 36 degrees starting from 18, while letters and obstacles sit on multiples of
// 36, halfway between two apples. The two angle lists below share no value with each other or with
// the bonus apple at 180; keep it so when changing one.
constexpr int kRimApples = 10;
constexpr float kLetterAngles[] = {36, 108, 252, 324};
constexpr float kObstacleAngles[] = {72, 216, 288};
constexpr int kPreplacedKnives = 8;

// Hands back the renderer so that a caller can still tint it, as the sparkles and the target's
// flash do.
SpriteRenderer& addSprite(GameObject& object, std::string sprite, Vec2 size, int sortingOrder) {
  auto& renderer = object.addComponent<SpriteRenderer>(std::move(sprite));
  renderer.size = size;
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

Animator& buildCamera(Scene& scene) {
  GameObject& camera = scene.create("Main Camera");
  camera.addComponent<Camera>();
  return camera.addComponent<Animator>().add(AnimationPresets::shared("CameraShake"));
}

// A few sparkles twinkling in the night sky behind the target, each turning on its own.
void buildSparkles(Scene& scene, GameObject& background) {
  // The two arrays run in parallel and the loop's 4 is their length, so a new sparkle needs an
  // entry in both and a higher bound.
  const Vec3 places[] = {{-2.3f, 2.9f, 0}, {2.3f, 0.2f, 0}, {-1.9f, -1.6f, 0}, {2.0f, -4.3f, 0}};
  const float sizes[] = {0.32f, 0.22f, 0.18f, 0.26f};
  for (int i = 0; i < 4; ++i) {
    GameObject& sparkle = scene.create("Sparkle" + std::to_string(i + 1), &background);
    sparkle.transform.localPosition = places[i];
    // Order -90 lies just above the background's -100 and well below the knives at -10.
    addSprite(sparkle, "Spark", {sizes[i], sizes[i]}, -90).setColour({1, 1, 1, 0.55f});
    sparkle.addComponent<Rot>();
  }
}

// The returned animator goes to the knife template, which keeps it as BKAnim to reach the
// background's flash.
Animator& buildBackground(Scene& scene) {
  GameObject& background = scene.create("Background");
  addSprite(background, "Background", {0, 10}, -100);
  buildSparkles(scene, background);
  return background.addComponent<Animator>().add(AnimationPresets::shared("BackgroundFlash"));
}

// One burst object serves the thrown knives: the template refers to it through Particles.
GameObject& buildHitEffect(Scene& scene) {
  GameObject& effect = scene.create("HitEffect");
  auto& chips = effect.addComponent<ParticleSystem>();
  ParticlePresets::apply("HitEffect", chips);
  chips.sortingOrder = kEffects;
  effect.setActive(false);
  return effect;
}

// A single effect is shared by every tile on the rim. The juice is a child of the popping apple,
// so showing or hiding the effect takes both along.
GameObject& buildAppleEffect(Scene& scene) {
  GameObject& effect = scene.create("AppleEffect");
  addSprite(effect, "Apple", {0.42f, 0.42f}, kEffects);
  effect.addComponent<PopUpEffect>();
  // The pop tells its effect it is done as it ends.
  State pop = AnimationPresets::state("ApplePop");
  // The event goes on this local state, not on a shared preset, and has to be added before the
  // state is moved into the animator on the next line. Using length() keeps it at the end if the
  // preset's duration changes.
  pop.event(pop.length(), "Done");
  effect.addComponent<Animator>().add(std::move(pop)).setDefaultState("Pop");
  GameObject& juice = scene.create("Juice", &effect);
  auto& sparks = juice.addComponent<ParticleSystem>();
  ParticlePresets::apply("Juice", sparks);
  sparks.sortingOrder = kEffects;
  effect.setActive(false);
  return effect;
}

// A collectable tile: the child of a holder that the phase layout shows and a pick-up hides.
GameObject& addTile(Scene& scene, GameObject& holder, std::string sprite, float size, GameObject& appleEffect) {
  GameObject& tile = scene.create("Tile", &holder);
  addSprite(tile, std::move(sprite), {size, size}, kOnTarget);
  tile.addComponent<CircleCollider2D>(size / 2).setTrigger(true);
  tile.addComponent<Apple>().AppleEffect = appleEffect;
  return tile;
}

// The rim is a child of the target, so a holder's place is relative to the target and turns with
// it. The sprite's own rotation is the rim angle plus `turn`: an apple at 18 degrees with a turn
// of 180 gets 198.
GameObject& placeOnRim(Scene& scene, GameObject& rim, std::string name, float degrees, float radius, float turn) {
  GameObject& holder = scene.create(std::move(name), &rim);
  holder.transform.localPosition = geometry::aroundTarget(degrees, radius);
  holder.transform.localEulerAngles.z = degrees + turn;
  holder.setActive(false);
  return holder;
}

// Creates each piece that can sit on the rim and registers its holder with the TargetRotation,
// which must therefore exist already. List order follows angle order, so AppleStable[i] is at 18 +
// 36 * i degrees.
void buildRim(Scene& scene, GameObject& target, TargetRotation& rotation, GameObject& appleEffect) {
  GameObject& rim = scene.create("Rim", &target);
  for (int i = 0; i < kRimApples; ++i) {
    // Indexes 3 and 7, at 126 and 270 degrees, carry a ball in place of an apple but go into the
    // same AppleStable list.
    bool ball = i == 3 || i == 7;
    float angle = 18.0f + 36.0f * static_cast<float>(i);
    GameObject& holder = placeOnRim(scene, rim, ball ? "AppleBall" : "AppleHolder", angle, geometry::kAppleRadius, 180);
    addTile(scene, holder, ball ? "Ball" : "Apple", 0.42f, appleEffect);
    rotation.AppleStable.emplace_back(holder);
  }
  // The golden apple sits between the apples at 162 and 198. It is 0.12 wider than they are, and
  // the extra 0.06 of radius is half of that, which keeps its inner edge level with theirs.
  GameObject& bonus = placeOnRim(scene, rim, "Apple5", 180, geometry::kAppleRadius + 0.06f, 180);
  addTile(scene, bonus, "AppleGold", 0.54f, appleEffect);
  rotation.Apple5 = bonus;

  // Every slot is built showing "A"; the set of letter sprites is handed over separately below.
  for (float angle : kLetterAngles) {
    GameObject& slot = placeOnRim(scene, rim, "Letter", angle, geometry::kAppleRadius, 180);
    addTile(scene, slot, "A", 0.46f, appleEffect);
    rotation.Letter.emplace_back(slot);
  }
  rotation.Lettersprites = {"A", "I", "M", "W", "R", "O"};

  // The obstacles are three separate fields and not a list, so an array of pointers to them lets
  // one loop fill them: n = 0 sets Obsticles1 with sprite Obstacle_1 at 72 degrees.
  Ref<GameObject>* pieces[] = {&rotation.Obsticles1, &rotation.Obsticles2, &rotation.Obsticles3};
  for (int n = 0; n < 3; ++n) {
    GameObject& piece =
        placeOnRim(scene, rim, "Obsticles" + std::to_string(n + 1), kObstacleAngles[n], geometry::kObstacleRadius, 180);
    // The tag is the one that stuck blades and thrown knives carry, so a check by tag takes an
    // obstacle for a knife. Sprite and collider sit on the piece itself, with no tile child.
    piece.tag = "Knife";
    addSprite(piece, "Obstacle_" + std::to_string(n + 1), {0, 0.9f}, kOnTarget);
    piece.addComponent<BoxCollider2D>(Vec2{0.34f, 0.8f}).setTrigger(true);
    *pieces[n] = piece;
  }
}

// The stuck-knife pool: holders named "Knife" right under the target, each with its blade.
void buildPreplacedKnives(Scene& scene, GameObject& target, TargetRotation& rotation) {
  for (int i = 0; i < kPreplacedKnives; ++i) {
    // Eight knives, 45 degrees apart, starting at 22.5 and ending at 337.5.
    float angle = 22.5f + 45.0f * static_cast<float>(i);
    GameObject& holder = scene.create("Knife", &target);
    holder.transform.localPosition = geometry::aroundTarget(angle, geometry::kStuckKnifeRadius);
    // The holder carries place and angle, with no half turn as on the rim, and the blade below it
    // carries scale, sprite and body.
    holder.transform.localEulerAngles.z = angle;
    GameObject& blade = scene.create("Blade", &holder);
    blade.tag = "Knife";
    blade.transform.localScale = {geometry::kKnifeScale, geometry::kKnifeScale, 1};
    addSprite(blade, "Knife_7", {0, geometry::kKnifeLocalHeight}, kBehindTarget);
    // Static until the break, carried by the target: it meets flying knives, not the apples it may
    // overlap, and unlike a kinematic body it costs the physics step nothing while it waits.
    blade.addComponent<Rigidbody2D>(BodyType::Static).setGravityScale(0);
    blade.addComponent<BoxCollider2D>(Knife::kStuckTrigger, geometry::kKnifeBoxOffset).setTrigger(true);
    holder.setActive(false);
    rotation.KnifeStable.emplace_back(holder);
  }
  rotation.Knife_sprites = {"Knife_3", "Knife_5", "Knife_7", "Knife_9", "Knife_10", "Knife_12"};
}

// The clips given `home` work around the same centre that buildTarget places the target at, so the
// two must change together.
Animator& addTargetAnimations(GameObject& target) {
  Vec3 home = geometry::kTargetCentre;
  return target.addComponent<Animator>()
      .add(AnimationPresets::shared("TargetComeScale"))
      .add(AnimationPresets::shared("TargetComeDrop", home))
      .add(AnimationPresets::shared("TargetComeSlide", home))
      .add(AnimationPresets::shared("TargetHit", home))
      .add(AnimationPresets::shared("TargetPhaseUp"));
}

TargetRotation& buildTarget(Scene& scene, GameObject& appleEffect) {
  GameObject& target = scene.create("Target");
  target.transform.localPosition = geometry::kTargetCentre;
  addSprite(target, "Target_1", {geometry::kTargetRadius * 2, geometry::kTargetRadius * 2}, 0);
  addTargetAnimations(target);
  // The rotation component is added before the rim and the knife pool are built, since both fill
  // its lists.
  auto& rotation = target.addComponent<TargetRotation>();
  rotation.RotAngle = kBaseTurningSpeed;

  // A white disc of the target's size, fully transparent at rest. It has an animator of its own,
  // apart from the one that holds the target's movement clips.
  GameObject& flash = scene.create("Flash", &target);
  addSprite(flash, "Circle", {geometry::kTargetRadius * 2, geometry::kTargetRadius * 2}, 1).setColour({1, 1, 1, 0});
  flash.addComponent<Animator>().add(AnimationPresets::shared("TargetFlash"));

  buildRim(scene, target, rotation, appleEffect);
  buildPreplacedKnives(scene, target, rotation);
  return rotation;
}

Hit_LastFX& buildBreakEffect(Scene& scene) {
  GameObject& effect = scene.create("BreakEffect");
  effect.transform.localPosition = geometry::kTargetCentre;
  effect.addComponent<AudioSource>("Break");
  auto& breaking = effect.addComponent<Hit_LastFX>();
  breaking.sound = effect.getComponent<AudioSource>();
  // One entry for each look of the target, in order: look 2 pairs "Target_2" with
  // "Target_2_Piece_1" to "Target_2_Piece_3".
  for (int look = 1; look <= 3; ++look) {
    std::string name = "Target_" + std::to_string(look);
    breaking.Fx_sprite.push_back({name, {name + "_Piece_1", name + "_Piece_2", name + "_Piece_3"}});
  }
  for (int piece = 1; piece <= 3; ++piece) {
    GameObject& fragment = scene.create("Piece" + std::to_string(piece), &effect);
    // Each piece is drawn at the full target size around the same centre, so the pieces line up
    // with the wood without offsets of their own. The first look's sprites are only the starting
    // ones.
    addSprite(fragment, "Target_1_Piece_" + std::to_string(piece),
              {geometry::kTargetRadius * 2, geometry::kTargetRadius * 2}, 5);
    // A fragment meets nothing; it weighs as a long thin board, a mass of 1 with enough inertia
    // to tumble slowly, and without a shape Box2D has no island to solve for it.
    fragment.addComponent<Rigidbody2D>().setShapelessMass(massOfBox({0.25f, 4.0f}));
    fragment.setActive(false);
  }
  return breaking;
}

// The knife the manager is given as its Knife. Gravity is off, so the body does not fall by
// itself, and the collider is a trigger, which reports contacts without pushing anything.
GameObject& buildKnifeTemplate(Scene& scene, GameObject& hitEffect, Animator& background) {
  GameObject& knife = scene.create("ThrowKnife");
  knife.tag = "Knife";
  knife.transform.localPosition = geometry::kThrowingPosition;
  knife.transform.localScale = {geometry::kKnifeScale, geometry::kKnifeScale, 1};
  addSprite(knife, "Knife_13", {0, geometry::kKnifeLocalHeight}, kBehindTarget);
  knife.addComponent<Rigidbody2D>().setGravityScale(0);
  knife.addComponent<BoxCollider2D>(Knife::kFlyingTrigger, geometry::kKnifeBoxOffset).setTrigger(true);
  auto& thrown = knife.addComponent<Knife>();
  thrown.Force = kKnifeForce;
  thrown.Particles = hitEffect;
  thrown.BKAnim = background;
  thrown.MoveDistanceAferHitAsBenifits = kBounceStep;
  knife.addComponent<Animator>().add(AnimationPresets::shared("KnifeTap"));
  knife.setActive(false);
  return knife;
}

// Confetti raining over the top of the screen when a stage is won, and a grey puff when an
// attempt is lost; both burst when shown.
GameObject& buildWinConfetti(Scene& scene) {
  GameObject& confetti = scene.create("WinParticles");
  // The background is 10 units tall, which puts its top edge at 5; the confetti starts 0.2 above
  // it.
  confetti.transform.localPosition = {0, 5.2f, 0};
  auto& burst = confetti.addComponent<ParticleSystem>();
  ParticlePresets::apply("WinParticles", burst);
  burst.sortingOrder = kEffects;
  confetti.setActive(false);
  return confetti;
}

GameObject& buildLoseBurst(Scene& scene) {
  GameObject& puff = scene.create("LoseParticles");
  auto& burst = puff.addComponent<ParticleSystem>();
  ParticlePresets::apply("LoseParticles", burst);
  burst.sortingOrder = kEffects;
  puff.setActive(false);
  return puff;
}

}  // namespace

// The pointers handed back refer to objects that belong to the scene, so they are valid only as
// long as those objects are.
PlayField buildPlayField(Scene& scene) {
  buildCamera(scene);
  Animator& background = buildBackground(scene);
  scene.create("KnifeHolder").addComponent<Movement>();
  GameObject& hitEffect = buildHitEffect(scene);
  GameObject& appleEffect = buildAppleEffect(scene);
  TargetRotation& target = buildTarget(scene, appleEffect);
  // The break effect is a separate object and not a child of the target, so the target's rotation
  // does not carry the fragments round.
  target.hit_LastFX = buildBreakEffect(scene);
  GameObject& knifeTemplate = buildKnifeTemplate(scene, hitEffect, background);

  auto& manager = scene.create("GameManager").addComponent<Manager>();
  manager.Knife = knifeTemplate;
  manager.Target = target.gameObject();
  return {&knifeTemplate, &manager, &target, &buildWinConfetti(scene), &buildLoseBurst(scene)};
}
