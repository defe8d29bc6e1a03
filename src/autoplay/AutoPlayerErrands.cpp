// The bot's errands through the home screen: choosing a stage on the stage pages, and buying
// knives in the shop, each through the panels' own controls.
#include <cmath>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "autoplay/ShopChoice.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/StoredNumbers.h"

namespace {

constexpr int kStagesPerPage = 12;
constexpr float kPageWidth = 1080;

}  // namespace

bool AutoPlayer::runErrand() {
  return errand_ == Errand::ChooseStage ? chooseStage() : shop();
}

// Opens the stage pages, slides to the page of the stage and presses its button.
bool AutoPlayer::chooseStage() {
  engine::GameObject* pages = findOnScreen("Canvas/LevelPanel");
  if (!pages || !pages->activeInHierarchy()) return pressIfShown("Canvas/MenuPanel/Levels");
  const int page = (stageToChoose_ - 1) / kStagesPerPage + 1;
  const int slot = (stageToChoose_ - 1) % kStagesPerPage + 1;
  engine::GameObject* slider = pages->find("Levelslider");
  if (!slider) return false;
  const float x = slider->transform.localPosition.x;
  const float wanted = -kPageWidth * static_cast<float>(page - 1);
  if (std::fabs(x - wanted) < 0.5f) {
    errand_ = Errand::None;
    return pressIfShown("Canvas/LevelPanel/Levelslider/" + std::to_string(page) + "/Stage" + std::to_string(slot));
  }
  // The arrows only take a slider at rest on a page.
  const bool atRest = std::fabs(std::remainder(x, kPageWidth)) < 0.5f;
  if (atRest) pressIfShown(x > wanted ? "Canvas/LevelPanel/RightButton" : "Canvas/LevelPanel/LeftButton");
  return true;
}

// Offers the cheapest locked knife, buys it while the balance covers it, then closes the shop.
bool AutoPlayer::shop() {
  engine::GameObject* panel = findOnScreen("Canvas/KnifeShop");
  if (!panel || !panel->activeInHierarchy()) {
    const CatalogueKnife* knife = autoplay::cheapestLockedKnife();
    if (knife && knife->price <= StoredNumbers::apples()) return pressIfShown("Canvas/MenuPanel/Shop");
    errand_ = Errand::None;
    return false;
  }
  if (!knifeOffered_.empty()) {
    const CatalogueKnife* offered = KnifeCatalogue::find(knifeOffered_);
    if (offered && engine::Prefs::hasKey(offered->unlockKey)) {
      book_->knifeBought(knifeOffered_, offered->price);
      knifeOffered_.clear();
    } else if (offered && pressIfShown("Canvas/KnifeShop/BuyButton")) {
      return true;
    }
  }
  const CatalogueKnife* knife = autoplay::cheapestLockedKnife();
  if (!knife || knife->price > StoredNumbers::apples()) {
    knifeOffered_.clear();
    errand_ = Errand::None;
    return pressIfShown("Canvas/KnifeShop/Close");
  }
  knifeOffered_ = knife->sprite;
  return pressIfShown("Canvas/KnifeShop/Grid/" + knife->sprite + "/" + knife->unlockKey);
}
