/*
 * Collects input in queues that beginFrame turns into the frame's lists, so input queued after it
 * waits for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine::Input {
namespace {
std::vector<Key> queuedKeys, frameKeys;
std::vector<Vec2> queuedPresses, framePresses;
}  // namespace

bool pressedThisFrame(Key key) { return std::find(frameKeys.begin(), frameKeys.end(), key) != frameKeys.end(); }

const std::vector<Vec2>& pointerPresses() { return framePresses; }

void queueKey(Key key) { queuedKeys.push_back(key); }
void queuePointerPress(Vec2 canvasPoint) { queuedPresses.push_back(canvasPoint); }

void beginFrame() {
  // The swap also hands the old frame list back as the queue, so clearing it keeps its room.
  frameKeys.swap(queuedKeys);
  queuedKeys.clear();
  framePresses.swap(queuedPresses);
  queuedPresses.clear();
}

void reset() {
  queuedKeys.clear();
  frameKeys.clear();
  queuedPresses.clear();
  framePresses.clear();
}

}  // namespace engine::Input
