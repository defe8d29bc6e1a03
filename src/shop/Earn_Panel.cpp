#include "shop/Earn_Panel.h"

#include <string>

#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "services/Settings.h"

using engine::Prefs;

namespace {

// The page opens and the apples are paid whether or not a browser took the link.
void claim(const std::string& link, int reward, const char* key) {
  engine::Platform::openLink(link);
  Prefs::Batch rewardAndMark;
  StoredNumbers::addApples(reward);
  Prefs::setInt(key, 0);
}

void showIfClaimed(const engine::Ref<engine::GameObject>& mark, const char* key) {
  if (mark && Prefs::hasKey(key)) mark->setActive(true);
}

}  // namespace

void Earn_Panel::onEnable() { showClaims(); }

void Earn_Panel::showClaims() {
  if (Y2b) Y2b->setActive(false);
  if (FB) FB->setActive(false);
  showIfClaimed(FB, Keys::Fackbook);
  showIfClaimed(Y2b, Keys::Youtube);
  showIfClaimed(Inst, Keys::Inst);
}

void Earn_Panel::OnClickFB() {
  claim(Settings::current().facebookLink, kFacebookReward, Keys::Fackbook);
  showClaims();
}

void Earn_Panel::OnClickInst() {
  claim(Settings::current().instagramLink, kInstagramReward, Keys::Inst);
  showClaims();
}

void Earn_Panel::OnClickU2B() {
  claim(Settings::current().youtubeLink, kYoutubeReward, Keys::Youtube);
  showClaims();
}
