/*
 * Shows the loading object and schedules SetFalse to hide it. The static started flag outlives
 * scene reloads and is set when SetFalse first runs, which separates the long first showing from
 * later ones.
 */
#include "screens/loadingPanel.h"

#include "engine/core/Random.h"
#include "engine/core/RequiredRefs.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kFirstLoadSeconds = 3.0f;
}

void loadingPanel::showLoading() {
  if (engine::present(*this, "Loading", Loading)) Loading->setActive(true);
  if (started) {
    invoke("SetFalse", 0);
    return;
  }
  invoke("SetFalse", kFirstLoadSeconds);
  if (engine::present(*this, "TipText", TipText) && !Tips.empty())
    TipText->text = Tips[static_cast<size_t>(engine::Random::index(Tips.size()))];
}

void loadingPanel::update() {
  // A raised flag is served once and cleared; left set, it would schedule another hide every
  // frame.
  if (!OnAppOpenUpdate) return;
  showLoading();
  OnAppOpenUpdate = false;
}

void loadingPanel::SetFalse() {
  if (engine::present(*this, "Loading", Loading)) Loading->setActive(false);
  started = true;
}

void loadingPanel::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("Loading", Loading);
  refs.need("TipText", TipText);
}
