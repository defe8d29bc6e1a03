// One small scene that uses every part of the engine together, as a game would: a turning
// wheel with a trigger, a flying dart moved by code, a button that starts an animation and a
// sound, particles, text, and the frame's drawing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/OffscreenRenderer.h"

using namespace engine;

namespace {

// Flies up a unit a step until it reaches the wheel; counts what it touches on the way.
class Dart : public Behaviour<Dart> {
 public:
  // Moves at most 0.25 units a physics step, so the five units from y = -3 to y = 2 take 20 steps,
  // or 0.4 s.
  void fixedUpdate() override {
    if (flying) gameObject().setPosition(moveTowards(gameObject().position(), {0, 2, 0}, 0.25f));
  }
  void onTriggerEnter2D(Collider2D& other) override { touched.push_back(other.gameObject().name); }
  bool flying = false;
  std::vector<std::string> touched;
};

class Wheel : public Behaviour<Wheel> {
 public:
  // Registers the method under a string, which is how the animation event in demo() can reach it
  // without knowing this class.
  Wheel() { invokable("Pulse", &Wheel::pulse); }
  // Half a turn, then it stops.
  void fixedUpdate() override {
    // 60 steps of 3 degrees make 180 degrees, and at 0.02 s a step the turn is over after 1.2 s.
    if (steps++ < 60) gameObject().rotate(3);
  }
  int steps = 0;
  void pulse() { ++pulses; }
  int pulses = 0;
};

// Builds the scene as a layout the harness can run. The parts are tied together in the button's
// handler at the end, so nothing flies, sounds or sprays until the button is pressed.
void demo(Scene& scene) {
  scene.create("Sky").addComponent<SpriteRenderer>("Background").size = {0, 10};

  GameObject& wheel = scene.create("Wheel");
  wheel.transform.localPosition = {0, 2, 0};
  wheel.addComponent<SpriteRenderer>("Target_1").size = {2.4f, 2.4f};
  wheel.addComponent<Wheel>();
  wheel.addComponent<AudioSource>("Thud");
  wheel.addComponent<Animator>().add(anim::State("Hit")
                                         .track(anim::Track::localScale().key(0, {1, 1, 1}).key(0.1f, {1.1f, 1.1f, 1}))
                                         .event(0.05f, "Pulse"));
  // As a child of the wheel the apple is carried round from y = 3.3 to y = 0.7. At the top its
  // lower edge is at 3.1, above the 2.75 that the dart's tip reaches at the end of its flight, so
  // a touch proves that the wheel has turned.
  GameObject& apple = scene.create("Apple", &wheel);
  apple.transform.localPosition = {0, 1.3f, 0};  // on top: half a turn brings it into the dart's path
  apple.addComponent<SpriteRenderer>("Apple").size = {0.4f, 0.4f};
  apple.addComponent<CircleCollider2D>(0.2f).setTrigger(true);

  GameObject& dart = scene.create("Dart");
  dart.transform.localPosition = {0, -3, 0};
  dart.addComponent<SpriteRenderer>("Knife_13").size = {0, 1.6f};
  // Without gravity the body stays where it is until Dart moves it.
  dart.addComponent<Rigidbody2D>().setGravityScale(0);
  dart.addComponent<BoxCollider2D>(Vec2{0.3f, 1.5f}).setTrigger(true);
  dart.addComponent<Dart>();

  GameObject& chips = scene.create("Chips");
  chips.transform.localPosition = {0, 0.8f, 0};
  chips.addComponent<ParticleSystem>().count = 12;
  // Hidden until the button shows it, so the burst of 12 particles belongs to the press.
  chips.setActive(false);

  GameObject& canvas = ui::createCanvas(scene);
  GameObject& title = ui::create(canvas, "Title");
  ui::place(title, ui::kTop, {900, 120}, {0, 60});
  ui::addText(title, "Démo · Демо · デモ", 72);
  GameObject& go = ui::create(canvas, "Go");
  ui::place(go, ui::kBottom, {500, 160}, {0, -80});
  // The handler runs long after this function has returned, so it captures Ref handles by value
  // and not the local references.
  Ref<GameObject> dartRef(dart), wheelRef(wheel), chipsRef(chips);
  ui::addButton(go, "Throw", Colour::rgb(0x2e, 0xc2, 0x7e)).onClick = [dartRef, wheelRef, chipsRef] {
    dartRef->getComponent<Dart>()->flying = true;
    wheelRef->getComponent<Animator>()->play("Hit");
    wheelRef->getComponent<AudioSource>()->play();
    chipsRef->setActive(true);
  };
}

}  // namespace

TEST(DemoScene, EveryPartWorksTogether) {
  testing_support::Harness harness({demo});
  // The clip must be registered under the name the wheel's AudioSource was given before the press
  // plays it.
  Audio::current()->clips().add("Thud", {0.1f, {tone(Wave::Sine, 180, 0.1f)}});
  testing_support::OffscreenRenderer offscreen(540, 960);
  offscreen.renderer().setOverlay(ui::drawCanvas);
  // 70 physics steps, enough for the wheel to finish its 60 and leave the apple at the bottom.
  harness.seconds(1.4f);

  ui::Rect button = ui::canvasRect(*harness.scene().find("Canvas/Go"));
  // Presses the centre of the laid-out rectangle, so the test does not depend on the button's size
  // or offset.
  harness.press({button.x + button.width / 2, button.y + button.height / 2});
  // 25 steps cover the dart's 20, and the time also passes the animation event at 0.05 s.
  harness.seconds(0.5f);

  Dart& dart = *harness.scene().find("Dart")->getComponent<Dart>();
  Wheel& wheel = *harness.scene().find("Wheel")->getComponent<Wheel>();
  EXPECT_EQ(dart.touched, std::vector<std::string>{"Apple"}) << "the apple turned with the wheel into the dart's path";
  EXPECT_EQ(wheel.pulses, 1) << "the animation's event called its operation by name";
  // These two are assertions because the next line dereferences the recording and reads its first
  // entry.
  ASSERT_NE(Audio::recording(), nullptr);
  ASSERT_EQ(Audio::recording()->size(), 1u);
  EXPECT_EQ(Audio::recording()->front().clip, "Thud");
  EXPECT_EQ(harness.scene().find("Chips")->getComponent<ParticleSystem>()->particles().size(), 12u);

  testing_support::Picture frame = offscreen.draw(harness.scene());
  EXPECT_EQ(frame.width(), 540);
  EXPECT_GT(frame.distinctColours(), 50) << "sprites, text and the button all drew";
}
