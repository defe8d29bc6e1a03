#include "screens/loadingPanel.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kFirstLoadSeconds = 3.0f;
}

void loadingPanel::showLoading() {
  if (Loading) Loading->setActive(true);
  if (started) {
    invoke("SetFalse", 0);
    return;
  }
  invoke("SetFalse", kFirstLoadSeconds);
  if (TipText && !Tips.empty()) TipText->text = Tips[static_cast<size_t>(engine::Random::index(Tips.size()))];
}

void loadingPanel::update() {
  if (!OnAppOpenUpdate) return;
  showLoading();
  OnAppOpenUpdate = false;
}

void loadingPanel::SetFalse() {
  if (Loading) Loading->setActive(false);
  started = true;
}
