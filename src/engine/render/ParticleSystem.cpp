/*
 * Simulates a burst in world units and draws it as tinted quads. Enabling fills `live_`, each
 * update moves and ages the particles before dropping expired ones, and drawing derives size and
 * colour from age alone, without changing the particles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldPainter.h"

namespace engine {
namespace {

float mix(float from, float to, float t) { return from + (to - from) * t; }

Colour mix(Colour from, Colour to, float t) {
  return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

float pick(ParticleSystem::Range range) { return Random::range(range.min, range.max); }

}  // namespace

void ParticleSystem::onEnable() { burst(); }

void ParticleSystem::onDisable() { live_.particles.clear(); }

void ParticleSystem::burst() {
  std::vector<Particle>& particles = live_.particles;
  particles.clear();
  // A negative count becomes an empty burst; cast to `size_t` unclamped, it would ask for an
  // enormous reservation.
  int emitted = std::max(count, 0);
  // The one allocation of a burst, made as it is shown rather than while it flies.
  particles.reserve(static_cast<size_t>(emitted));
  Vec2 origin = gameObject().position().xy();
  float heading = direction + gameObject().rotation();
  for (int i = 0; i < emitted; ++i) {
    // Half the spread falls on each side: heading 90 with spread 60 gives angles from 60 to 120
    // degrees.
    float radians = (heading + Random::range(-spread / 2, spread / 2)) * kDegreesToRadians;
    float launch = pick(speed);
    Particle particle;
    particle.position = origin;
    particle.velocity = {std::cos(radians) * launch, std::sin(radians) * launch};
    particle.lifetime = pick(lifetime);
    particle.rotation = pick(startRotation);
    particle.spin = pick(spin);
    particles.push_back(particle);
  }
}

void ParticleSystem::update() {
  float step = Time::deltaTime();
  // While scaled time stands still, particles neither move nor age.
  if (step <= 0) return;
  for (Particle& particle : live_.particles) {
    // Velocity changes before position, so the new speed moves this step: with gravity 10, step
    // 0.1 and upward speed 2, speed becomes 1 and the particle rises 0.1.
    particle.velocity.y -= gravity * step;
    particle.position = particle.position + particle.velocity * step;
    particle.rotation += particle.spin * step;
    particle.age += step;
  }
  std::erase_if(live_.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::draw(WorldPainter& painter) const {
  if (live_.particles.empty() || sprite.empty()) return;
  Vec2 natural = painter.sprites().naturalSize(sprite);
  float aspect = natural.x / natural.y;
  // One raster for the whole burst, at its largest size: particles that shrink or grow do not
  // ask for a raster of every size on the way.
  float largest = std::max(std::abs(startSize), std::abs(endSize));
  // The cap bounds the height before its conversion to int.
  float pixels = std::ceil(std::min(largest * WorldPainter::pixelSize(painter.worldToWindow()).y, 1e5f));
  // Written as a negation so that NaN is turned away too.
  if (!(pixels >= 1)) return;
  SpriteRaster raster;
  for (const Particle& particle : live_.particles) {
    // A lifetime of zero counts as finished, which avoids dividing by zero.
    float t = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    float high = mix(startSize, endSize, t);
    Affine2 unitToWindow =
        painter.worldToWindow() * Affine2::fromTRS(particle.position, particle.rotation, {high * aspect, high});
    Colour colour = mix(startColour, endColour, t);
    if (!(colour.a > 0) || !painter.onCanvas(unitToWindow)) continue;
    // The raster is requested only once a particle proves visible, then reused for the rest of
    // this draw.
    if (!raster.texture && !raster.pixels)
      raster = painter.raster(sprite, static_cast<int>(std::ceil(pixels * aspect)), static_cast<int>(pixels));
    painter.quad(raster, unitToWindow, colour);
  }
}

}  // namespace engine
