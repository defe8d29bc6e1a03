// The earn-apples panel: one row per social page with its reward and a Follow control, which
// a claimed mark covers once the reward is paid; opened by the Gift control of the home menu.
#include <string>

#include "engine/core/Log.h"
#include "layout/Localised.h"
#include "layout/OutcomeParts.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/UIManager.h"
#include "shop/Earn_Panel.h"

using namespace engine;

namespace {

// A row is 100 narrower than the card, which leaves 50 free on each side of it.
constexpr Vec2 kCard{900, 1080};
constexpr Vec2 kRow{800, 220};
// Tops of the rows, measured down from the card's top edge. A pitch of 250 under rows 220 high
// leaves gaps of 30; the third row starts at 290 + 2 * 250 = 790 and ends at 1010, inside the
// card's 1080. A fourth would need a taller card.
constexpr float kFirstRow = 290, kRowPitch = 250;
// Shared by the Follow control and the claimed mark, so that the mark covers the control exactly.
constexpr Vec2 kFollow{290, 110};
constexpr Vec2 kFollowPosition{-30, 0};

// What differs from one page to the next. The two member pointers let one loop build every row:
// `follow` is the panel method a press runs, `claimed` the panel field that receives the row's
// mark.
struct Page {
  const char* name;  // of the row and on it
  const char* icon;
  Colour colour;
  int reward;
  void (Earn_Panel::*follow)();
  Ref<GameObject> Earn_Panel::*claimed;
};

// One page's row; hands back its claimed mark, which lies over the Follow control and takes
// the presses meant for it.
GameObject& buildRow(GameObject& card, int index, const Page& page, const Ref<Earn_Panel>& handler) {
  GameObject& row = ui::create(card, page.name);
  ui::place(row, ui::kTop, kRow, {0, kFirstRow + kRowPitch * static_cast<float>(index)});
  ui::addImage(row, palette::kPanelEdge, 40).raycastTarget = false;

  GameObject& badge = ui::create(row, "Badge");
  ui::place(badge, ui::kLeft, {140, 140}, {30, 0});
  ui::addImage(badge, page.colour, 70).raycastTarget = false;
  widgets::icon(badge, "Icon", page.icon, ui::kCentre, {84, 84});

  ui::Text& title = widgets::label(row, "Title", page.name, 50, ui::kLeft, {270, 70}, {195, -32});
  title.align = ui::TextAlign::Left;
  widgets::icon(row, "Apple", "Icon_Apple", ui::kLeft, {56, 56}, {195, 38});
  ui::Text& reward = widgets::label(row, "Reward", "+" + std::to_string(page.reward), 46, ui::kLeft, {160, 64},
                                    {260, 38}, palette::kYellow);
  reward.align = ui::TextAlign::Left;

  GameObject& follow = ui::create(row, "Follow");
  ui::place(follow, ui::kRight, kFollow, kFollowPosition);
  // Copied out of the page, since the handler runs long after buildEarnApples() has returned and
  // its local table of pages is gone.
  auto action = page.follow;
  widgets::localised(ui::addButton(follow, "Follow", palette::kGreen, 46)).onClick = [handler, action] {
    if (Earn_Panel* panel = handler.get()) (panel->*action)();
  };

  // Created after Follow, so it lies on top of it.
  GameObject& claimed = ui::create(row, "Claimed");
  ui::place(claimed, ui::kRight, kFollow, kFollowPosition);
  // Unlike the row's other images this one keeps its raycastTarget; switched off, presses would go
  // through to Follow.
  ui::addImage(claimed, palette::kPanel, 36);
  widgets::icon(claimed, "Check", "Icon_Check", ui::kLeft, {56, 56}, {22, 0}, palette::kGreen);
  ui::Text& done =
      widgets::localised(widgets::label(claimed, "Label", "Done", 44, ui::kRight, {140, 90}, {-18, 0}, palette::kMuted));
  done.align = ui::TextAlign::Right;
  outcome::addPopIn(claimed);
  claimed.setActive(false);
  return claimed;
}

// Gift sits between Settings at -80 and Share at -420 in the right-hand column: steps of 170 for
// controls 130 high.
void addGiftButton(GameObject& menu, GameObject& panel) {
  Ref<GameObject> shown(panel);
  widgets::iconButton(menu, "EarnApples", "Icon_Gift", palette::kPink, ui::kBottomRight, 130, {-60, -250}).onClick =
      widgets::showing(shown);
}

}  // namespace

namespace layout {

// Needs buildHome() to have run, as the Gift control goes on its menu; without the menu the panel
// is still built, but nothing here opens it.
void buildEarnApples(GameObject& canvas, UIManager& controller) {
  GameObject& card = outcome::card(canvas, "EarnPanel", "Free apples", palette::kYellow, kCard);
  GameObject& panel = *card.parent();
  auto& rewards = panel.addComponent<Earn_Panel>();
  Ref<Earn_Panel> handler(rewards);

  ui::Text& ask = widgets::localised(widgets::label(card, "Subtitle", "Follow us once, keep the apples", 40, ui::kTop,
                                                    {780, 70}, {0, 175}, palette::kMuted));
  ask.bold = false;
  // The order here is the order of the rows, and the rewards shown are the panel's own constants,
  // not copies.
  const Page pages[] = {
      {"Facebook", "Icon_Globe", palette::kBlue, Earn_Panel::kFacebookReward, &Earn_Panel::OnClickFB, &Earn_Panel::FB},
      {"Instagram", "Icon_Camera", palette::kPurple, Earn_Panel::kInstagramReward, &Earn_Panel::OnClickInst,
       &Earn_Panel::Inst},
      {"YouTube", "Icon_PlayChannel", palette::kPink, Earn_Panel::kYoutubeReward, &Earn_Panel::OnClickU2B,
       &Earn_Panel::Y2b},
  };
  int index = 0;
  for (const Page& page : pages) rewards.*page.claimed = buildRow(card, index++, page, handler);

  outcome::addClose(card);

  if (controller.MenuPanel)
    addGiftButton(*controller.MenuPanel, panel);
  else
    Log::warning("earn-apples panel: the home menu is not built yet, so it has no Gift control");
}

}  // namespace layout
