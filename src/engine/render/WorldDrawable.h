#pragma once
// What the renderer draws in the world (sprites, particles): components that say where they sit
// in the drawing order and put their quads into the frame's painter.
namespace engine {

class WorldPainter;

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  // Higher draws on top; equal orders draw in hierarchy order.
  virtual int drawingOrder() const = 0;
  virtual void draw(WorldPainter& painter) const = 0;
};

}  // namespace engine
