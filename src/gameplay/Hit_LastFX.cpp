/*
 * Gives the target a random look on waking and throws its pieces apart when the last knife of a
 * phase lands. TargetRotation::breakTarget moves the stuck knives under this object before calling
 * OnHit_Last, so they are thrown by the same loop as the fragments.
 */
#include "gameplay/Hit_LastFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredRefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/state/Keys.h"

namespace {
constexpr int kVibrationMilliseconds = 50;
}

void Hit_LastFX::awake() {
  if (Fx_sprite.empty()) return;
  Index = engine::Random::index(Fx_sprite.size());
  const Fx& look = Fx_sprite[static_cast<size_t>(Index)];
  currentsprite = look.MainSprite;
  // Stops at the shorter of the two lists, so children beyond the three fragment sprites keep
  // their own sprite.
  for (size_t i = 0; i < gameObject().childCount() && i < look.FxSprite.size(); ++i)
    if (auto* renderer = gameObject().child(i).getComponent<engine::SpriteRenderer>()) renderer->sprite = look.FxSprite[i];
}

void Hit_LastFX::update() {
  if (engine::Input::pressedThisFrame(engine::Key::Space)) OnHit_Last();
}

void Hit_LastFX::OnHit_Last() {
  if (engine::present(*this, "sound", sound)) sound->play();
  // The children are listed before any is activated, so a change to the hierarchy during
  // activation cannot upset the loop.
  std::vector<engine::GameObject*> pieces;
  for (size_t i = 0; i < gameObject().childCount(); ++i) pieces.push_back(&gameObject().child(i));
  for (engine::GameObject* piece : pieces) {
    piece->setActive(true);
    // A child without a body is only shown. Debris knives have a fresh body from turnIntoDebris,
    // so they take the impulse too.
    if (auto* body = piece->getComponent<engine::Rigidbody2D>()) {
      engine::Vec2 impulse{static_cast<float>(engine::Random::range(-3, 4)), static_cast<float>(engine::Random::range(3, 6))};
      body->addForce(impulse, engine::ForceMode::Impulse);
      body->addTorque(static_cast<float>(engine::Random::range(-6, 6)), engine::ForceMode::Impulse);
    }
  }
  // The vibration switch in the settings governs this pulse too: a player who turned
  // vibration off feels nothing.
  if (engine::Prefs::getInt(Keys::Vabmute) != 1) engine::Platform::vibrate(kVibrationMilliseconds);
}

void Hit_LastFX::requiredRefs(engine::RequiredRefs& refs) const { refs.need("sound", sound); }
