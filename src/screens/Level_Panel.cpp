#include "screens/Level_Panel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RequiredRefs.h"
#include "screens/StageChoice.h"

namespace {

constexpr float kTickSeconds = 0.05f;
// Closer than this the slider counts as arrived.
constexpr float kArrivedSquared = 9.9999994e-11f;

}  // namespace

void Level_Panel::onEnable() {
  if (engine::present(*this, "Levelslider", Levelslider)) currentPos = Levelslider->transform.localPosition.x;
}

void Level_Panel::OnclickLevel(const std::string& label) {
  if (auto stage = StageChoice::readStage(label, label)) StageChoice::play(*stage);
}

int Level_Panel::restingPage() const {
  auto found = std::find(Xpos.begin(), Xpos.end(), currentPos);
  return found == Xpos.end() ? -1 : static_cast<int>(found - Xpos.begin());
}

// Between two pages (the panel was shown mid-slide) the arrows wait for the slider to arrive.
void Level_Panel::OnclickLeft() {
  int page = restingPage();
  if (page > 0) slideTo(page - 1);
}

void Level_Panel::OnclickRight() {
  int page = restingPage();
  if (page >= 0 && page < static_cast<int>(Xpos.size()) - 1) slideTo(page + 1);
}

// Each press adds its own series of ticks, so a second press before arrival speeds the slide up.
void Level_Panel::slideTo(int page) {
  if (!engine::present(*this, "Levelslider", Levelslider)) return;
  if (sliderspeed <= 0) {
    engine::Log::warning("stage pages: a slider speed of " + std::to_string(sliderspeed) + " never arrives");
    return;
  }
  Index = page;
  invokeRepeating("Anim", 0, kTickSeconds);
}

void Level_Panel::Anim() {
  if (!engine::present(*this, "Levelslider", Levelslider)) {
    cancelInvoke("Anim");
    return;
  }
  engine::Vec3& position = Levelslider->transform.localPosition;
  const engine::Vec3 target{Xpos[static_cast<size_t>(Index)], 0, 0};
  position = engine::moveTowards(position, target, sliderspeed);
  if ((position - target).squaredLength() < kArrivedSquared) {
    currentPos = position.x;
    cancelInvoke("Anim");
  }
}

void Level_Panel::requiredRefs(engine::RequiredRefs& refs) const { refs.need("Levelslider", Levelslider); }
