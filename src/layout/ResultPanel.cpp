// The stage result: three star slots, the knives and apples against the stage's totals, the
// completion banner after the last stage, the rate invitation, and Next, Restart and Home.
#include "engine/anim/Animator.h"
#include "layout/OutcomeParts.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Widgets.h"
#include "screens/ContinueExtras.h"
#include "screens/StarEffects.h"
#include "screens/WinPanel.h"

using namespace engine;
using anim::Ease;
using anim::State;
using anim::Track;

namespace {

// Offsets are measured down from the card's top, so the middle star sits 35 higher than its
// neighbours.
constexpr float kStarX[] = {-230, 0, 230};
constexpr float kStarY[] = {250, 215, 250};

// Each slot stacks an empty star that stays visible, a filled star that starts hidden, and a
// sparkle with its landing mark. Star and starFX both run from left to right, so index i means the
// same slot in each.
void buildStars(GameObject& content, WinPanel& results) {
  auto& reveal = content.addComponent<starFxController>();
  reveal.ea = 3;
  reveal.delay = 0.25f;
  for (int i = 0; i < 3; ++i) {
    Vec2 slot{kStarX[i], kStarY[i]};
    widgets::icon(content, "Slot" + std::to_string(i + 1), "StarEmpty", ui::kTop, {200, 200}, slot);
    ui::Image& star = widgets::icon(content, "Star" + std::to_string(i + 1), "Star", ui::kTop, {200, 200}, slot);
    outcome::addPopIn(star.gameObject());
    star.gameObject().setActive(false);
    results.Star.emplace_back(star.gameObject());

    // A sparkle that rises from below each slot onto it, then vanishes.
    ui::Image& landing = widgets::icon(content, "Landing" + std::to_string(i + 1), "Spark", ui::kTop, {110, 110}, slot);
    ui::Image& sparkle = widgets::icon(content, "Sparkle" + std::to_string(i + 1), "Spark", ui::kTop, {110, 110}, slot,
                                       palette::kYellow);
    sparkle.gameObject().transform.localPosition = {0, 420, 0};
    // The landing image is only a marker for where the sparkle's flight ends, so it is made
    // transparent.
    landing.setColour(palette::kClear);
    auto& flight = sparkle.gameObject().addComponent<StarEffect>();
    flight.starPos = landing.gameObject();
    flight.speed = 28;
    // starFX is written by index and not appended to, so it must already have room for three
    // entries.
    reveal.starFX[static_cast<size_t>(i)] = sparkle.gameObject();
  }
}

// Builds an icon with a figure beside it and hands back the figure for WinPanel to fill; "0/0" is
// only the starting text. Rows are 100 tall and placed at 610 and 720, which leaves a gap of 10.
ui::Text& tally(GameObject& content, const std::string& name, const std::string& sprite, float top) {
  GameObject& row = ui::create(content, name);
  ui::place(row, ui::kTop, {420, 100}, {0, top});
  widgets::icon(row, "Icon", sprite, ui::kLeft, {80, 80}, {20, 0});
  ui::Text& value = widgets::label(row, "Value", "0/0", 64, ui::kRight, {280, 100}, {-20, 0});
  value.align = ui::TextAlign::Right;
  return value;
}

// Anchored to the card's bottom at 255, it clears the Next button, which reaches from 70 to 220.
GameObject& buildRateInvitation(GameObject& content, WinPanel& results) {
  GameObject& rate = ui::create(content, "RatePanel");
  ui::place(rate, ui::kBottom, {780, 130}, {0, -255});
  ui::addImage(rate, palette::kPanelEdge, 40);
  ui::Text& ask = widgets::localised(widgets::label(rate, "Ask", "Enjoying Tarvelo?", 40, ui::kLeft, {450, 110}, {30, 0}));
  ask.align = ui::TextAlign::Left;
  Ref<WinPanel> handler(results);
  outcome::textButton(rate, "Rate", "Rate us", palette::kYellow, ui::kRight, {260, 100}, {-15, 0}).onClick =
      widgets::calling(handler, &WinPanel::RateUs);
  rate.setActive(false);
  return rate;
}

// The banner fills 835 to 985 from the top, between the apple row, which ends at 820, and the rate
// invitation, which starts at 1015 on the 1400 tall card. A taller caption would run into one of
// them.
GameObject& buildCompletionBanner(GameObject& content) {
  GameObject& banner = ui::create(content, "wholecompleted");
  ui::place(banner, ui::kTop, {820, 150}, {0, 835});
  ui::addImage(banner, palette::kPurple, 40);
  widgets::localised(widgets::label(banner, "Caption", "All 100 stages done! Every knife is yours.", 40, ui::kCentre,
                                    {780, 130}))
      .wrap = true;
  banner.setActive(false);
  return banner;
}

}  // namespace

namespace outcome {

// The component sits on the card's parent, so the returned panel covers the card and everything on
// it. The stars, figures and banner are built here and handed to WinPanel through its fields.
GameObject& buildResultPanel(GameObject& canvas, const layout::OutcomeWorld& world) {
  GameObject& content = card(canvas, "WinPanel", "Level Up", palette::kYellow, {920, 1400});
  GameObject& panel = *content.parent();
  auto& results = panel.addComponent<WinPanel>();
  results.win = 1;
  results.Obsticles = world.obstacles;
  results.WinParticles = world.winParticles;
  buildStars(content, results);

  results.rewardText = appleFigure(content, "Collected", "rewardText", 460);
  results.score = tally(content, "Knives", "KnifeIcon", 610);
  results.Reward = tally(content, "Apples", "Icon_Apple", 720);
  results.wholecompleted = buildCompletionBanner(content);
  panel.addComponent<RateOffer>().RatePanel = buildRateInvitation(content, results);
  // Finds by name the invitation built on the line before, so that line has to come first and the
  // name must match the one in buildRateInvitation. RateOffer and WinPanel then share one object.
  results.RatePanel = content.find("RatePanel");

  Ref<WinPanel> handler(results);
  textButton(content, "Next", "Next", palette::kGreen, ui::kBottom, {480, 150}, {0, -70}).onClick =
      widgets::calling(handler, &WinPanel::OnClickNext);
  widgets::iconButton(content, "Restart", "Icon_Restart", palette::kBlue, ui::kBottomLeft, 130, {50, -80}).onClick =
      widgets::calling(handler, &WinPanel::OnClickRestart);
  widgets::iconButton(content, "Home", "Icon_Home", palette::kPanelEdge, ui::kBottomRight, 130, {-50, -80}).onClick =
      widgets::calling(handler, &WinPanel::OnClickHome);
  return panel;
}

}  // namespace outcome
