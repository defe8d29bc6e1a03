#pragma once
// A burst of particles (wood chips, sparks, juice) each time its object is shown, simulated on
// scaled time and drawn in the world like sprites. Particles leave from the object's position
// and then fly on their own: moving the object does not drag them along. A clone copies the
// settings, never the particles in flight.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class ParticleSystem : public Behaviour<ParticleSystem>, public WorldDrawable {
 public:
  // Each particle draws its own value between min and max (both included).
  struct Range {
    float min = 0, max = 0;
  };

  int count = 20;              // particles per burst
  Range speed{2, 5};           // world units per second
  float direction = 90;        // degrees counter-clockwise from +x, turning with the object; 90 is up
  float spread = 360;          // degrees: the burst fans out over this angle around `direction`
  Range lifetime{0.5f, 1.0f};  // seconds
  float gravity = 0;           // world units per second squared, pulling toward -y
  // World units high (the sprite's proportions give the width), changing evenly over a lifetime.
  float startSize = 0.2f;
  float endSize = 0;
  Colour startColour;  // changing evenly to endColour over a lifetime
  Colour endColour{1, 1, 1, 0};
  Range startRotation{0, 0};  // degrees
  Range spin{0, 0};           // degrees per second
  std::string sprite = "Circle";
  int sortingOrder = 0;

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 0;
    float rotation = 0, spin = 0;
  };
  // The particles in flight, oldest first.
  const std::vector<Particle>& particles() const { return live_.particles; }

  void onEnable() override;
  void onDisable() override;
  void update() override;

  int drawingOrder() const override { return sortingOrder; }
  void draw(WorldPainter& painter) const override;

 private:
  // The particles belong to one system: a copy starts with none.
  struct InFlight {
    std::vector<Particle> particles;
    InFlight() = default;
    InFlight(const InFlight&) {}
    InFlight& operator=(const InFlight&) { return *this; }
  };

  void burst();

  InFlight live_;
};

}  // namespace engine
