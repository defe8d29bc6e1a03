/*
 * Handles a flying knife's touch on a rim tile: it pays out the tile's value and counts the tile
 * toward a running letter or ball mission. The tile's sprite name drives both the effect's look
 * and the mission check, while its parent's name decides the value. The same value goes to the
 * phase counters, which Manager later compares, and to the stored balance.
 */
#include "gameplay/Apple.h"

#include <algorithm>

#include "audio/soundManager.h"
#include "engine/core/RequiredRefs.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/LetterEvents.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"
#include "missions/Mission.h"
#include "screens/UIManager.h"

using engine::Prefs;

namespace {

struct TileValue {
  int value;
  const char* label;
};

// The parent group sets the value, so a tile under "Apple5" pays 5. That must equal
// kBonusGroupValue in the phase layout, or the phase's gained and total apples could not match.
TileValue valueUnder(const engine::GameObject* parent) {
  if (parent && parent->name == "AppleBall") return {2, "+2"};
  if (parent && parent->name == "Apple5") return {5, "+5"};
  return {1, "+1"};
}

constexpr int kBallEvent = 6;

}  // namespace

void Apple::onTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().compareTag("Knife")) return;
  // TargetRotation::stickKnife reads this when the knife lands: without it the streak raised on
  // the next line would be reset to 0.
  Mission::IsTouchOnAppleLast = true;
  Mission::KnifeContinuity += 1;

  auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
  std::string tileSprite = sprite ? sprite->sprite : std::string();
  if (engine::present(*this, "AppleEffect", AppleEffect)) {
    AppleEffect->setPosition(gameObject().position());
    if (auto* effectSprite = AppleEffect->getComponent<engine::SpriteRenderer>()) effectSprite->sprite = tileSprite;
    AppleEffect->setActive(true);
  }
  soundManager::playUnlessMuted(&soundManager::Apple);
  // The trigger goes off at once so that this tile cannot be collected twice, even when it has no
  // parent to hide below.
  if (auto* trigger = gameObject().getComponent<engine::CircleCollider2D>()) trigger->setEnabled(false);
  if (sprite) sprite->setEnabled(false);

  TileValue tile = valueUnder(gameObject().parent());
  calculation::GainAppleByPhase += tile.value;
  calculation::AppleNumber += tile.value;
  // The apples and the mission counter they feed are saved together.
  Prefs::Batch collection;
  StoredNumbers::addApples(tile.value);

  if (UIManager* screens = UIManager::Instance.get())
    if (engine::GameObject* popUp = screens->scoreText.get()) {
      // Hiding first makes the later setActive(true) a real activation, even if the previous
      // tile's pop-up is still showing.
      popUp->setActive(false);
      if (auto* label = popUp->getComponent<engine::ui::Text>()) label->text = tile.label;
      popUp->setActive(true);
    }

  int event = Prefs::getInt(Keys::Event);
  if (const LetterEvent* word = letterEventFor(event))
    if (std::find(word->letters.begin(), word->letters.end(), tileSprite) != word->letters.end())
      StoredNumbers::addToCounter(word->wordKey, 1);
  if (event == kBallEvent && tileSprite == "Ball") StoredNumbers::addToCounter(Keys::Ball, 1);

  if (engine::GameObject* parent = gameObject().parent()) parent->setActive(false);
}

void Apple::requiredRefs(engine::RequiredRefs& refs) const { refs.need("AppleEffect", AppleEffect); }
