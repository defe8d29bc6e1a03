/*
 * Each click handler passes claim its link, reward and key, then calls showClaims, which reads the
 * stored keys back to decide which marks to show. The store is the only state the two share, so a
 * panel that is enabled again shows the same claims.
 */
#include "shop/Earn_Panel.h"

#include <string>

#include "engine/core/RequiredRefs.h"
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
  // The batch holds the payment and its mark together, so that neither is stored without the
  // other.
  Prefs::Batch rewardAndMark;
  StoredNumbers::addApples(reward);
  // The key's presence is the claim: showIfClaimed asks hasKey, so the stored 0 carries no
  // meaning.
  Prefs::setInt(key, 0);
}

void showIfClaimed(const engine::Component& owner, const char* field, const engine::Ref<engine::GameObject>& mark,
                   const char* key) {
  if (engine::present(owner, field, mark) && Prefs::hasKey(key)) mark->setActive(true);
}

}  // namespace

void Earn_Panel::onEnable() { showClaims(); }

void Earn_Panel::showClaims() {
  if (engine::present(*this, "Y2b", Y2b)) Y2b->setActive(false);
  if (engine::present(*this, "FB", FB)) FB->setActive(false);
  showIfClaimed(*this, "FB", FB, Keys::Fackbook);
  showIfClaimed(*this, "Y2b", Y2b, Keys::Youtube);
  showIfClaimed(*this, "Inst", Inst, Keys::Inst);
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

void Earn_Panel::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("FB", FB);
  refs.need("Inst", Inst);
  refs.need("Y2b", Y2b);
}
