// The mission controller's object, over the home screen and play alike: the mission list with its
// three tiles, opened from the home menu's missions control, and the done pop-up that pays a claim.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "layout/AnimationPresets.h"
#include "layout/Localised.h"
#include "layout/OutcomeParts.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "missions/Mission.h"
#include "missions/MissionBox.h"
#include "missions/MissionCaptions.h"
#include "missions/MissionDonePanel.h"
#include "missions/MissionProgress.h"
#include "screens/UIManager.h"

using namespace engine;
using anim::Ease;
using anim::State;
using anim::Track;

namespace {

// Every claim pays what the reward label reads.
constexpr int kRewardApples = 100;

constexpr Vec2 kListCard{960, 1440};
constexpr float kTileWidth = 880;
constexpr float kFirstTileTop = 190;
constexpr float kTileGap = 28;
constexpr float kTileHeader = 104;
constexpr float kTaskHeight = 86;
constexpr float kTileFooter = 20;
constexpr float kTileCorner = 36;
constexpr Vec2 kClaimSize{230, 74};
// Big enough to cover the claim button at the top of its pulse.
constexpr Vec2 kCompletedSize{252, 84};
constexpr float kClaimPulse = 1.06f;
constexpr float kTickSize = 54;
constexpr float kProgressWidth = 130;

constexpr Vec2 kPopUpCard{860, 1120};
constexpr int kCoins = 5;
constexpr float kCoinPitch = 120;

void pulse(GameObject& element) {
  // Made of constants alone, so once for every load to share.
  static const auto beat = std::make_shared<const State>(
      State("Pulse")
          .track(Track::localScale().key(0, {1, 1, 1}).key(0.6f, {kClaimPulse, kClaimPulse, 1}, Ease::InOut)
                     .key(1.2f, {1, 1, 1}, Ease::InOut))
          .looping());
  element.addComponent<Animator>().add(beat).setDefaultState("Pulse");
}

// A round slot on the left of a task row, with the tick that the controller shows once the
// task's event is done.
void taskRow(GameObject& tile, const std::string& text, int row, int event, float textWidth, Mission& missions) {
  GameObject& element = ui::create(tile, "Task" + std::to_string(row + 1));
  ui::place(element, ui::kTopLeft, {kTileWidth - 48, kTaskHeight},
            {24, kTileHeader + kTaskHeight * static_cast<float>(row)});
  GameObject& slot = ui::create(element, "TickSlot");
  ui::place(slot, ui::kLeft, {kTickSize, kTickSize});
  ui::addImage(slot, palette::kPanel, kTickSize / 2).raycastTarget = false;
  GameObject& tick = ui::create(element, "Tic");
  ui::place(tick, ui::kLeft, {kTickSize, kTickSize});
  ui::addImage(tick, palette::kGreen, kTickSize / 2).raycastTarget = false;
  widgets::icon(tick, "Check", "Icon_Check", ui::kCentre, {kTickSize * 0.7f, kTickSize * 0.7f});
  tick.setActive(false);
  missions.Tic.emplace_back(tick);

  int count = 0, goal = 0;
  const bool counted = Mission::taskProgress(event, count, goal);
  const float width = counted ? textWidth - kProgressWidth - 10 : textWidth;
  ui::Text& label = widgets::localised(
      widgets::label(element, "Text", text, 36, ui::kLeft, {width, kTaskHeight}, {kTickSize + 22, 0}));
  label.align = ui::TextAlign::Left;
  label.bold = false;
  if (!counted) return;
  ui::Text& progress =
      widgets::label(element, "Progress", "", 38, ui::kRight, {kProgressWidth, kTaskHeight}, {}, palette::kYellow);
  progress.align = ui::TextAlign::Right;
  auto& shows = element.addComponent<MissionProgress>();
  shows.event = event;
  shows.label = progress;
}

// The claim row's right end: the claim button, and over it the completed mark, so that a tile
// shown again after its claim offers no second claim.
void claimControls(GameObject& row, MissionBox& box) {
  GameObject& claim = ui::create(row, "Claim");
  ui::place(claim, ui::kRight, kClaimSize);
  ui::Button& button = widgets::localised(ui::addButton(claim, "Claim", palette::kGreen, 42));
  Ref<ui::Button> pressed(button);
  button.onClick = [pressed] {
    if (Mission* missions = Mission::Instance.get(); missions && pressed) missions->ONclickAdMission(*pressed);
  };
  pulse(claim);
  claim.setActive(false);
  box.AdWatchButton = claim;

  GameObject& done = ui::create(row, "Completed");
  // The button pulses about its right end, so the mark reaches a little past it on both sides.
  ui::place(done, ui::kRight, kCompletedSize, {(kCompletedSize.x - kClaimSize.x * kClaimPulse) / 2, 0});
  ui::addImage(done, palette::kPanel, 36);
  widgets::icon(done, "Check", "Icon_Check", ui::kLeft, {44, 44}, {24, 0}, palette::kGreen);
  widgets::localised(
      widgets::label(done, "Caption", "Done", 38, ui::kRight, {150, kCompletedSize.y}, {-24, 0}, palette::kGreen));
  done.setActive(false);
  box.completed = done;
}

// Covers the tile's tasks, and the presses on them, until the tile's first mission comes up; the
// tile's name and reward stay in view above it.
void lockOverlay(GameObject& tile, MissionBox& box) {
  GameObject& veil = ui::create(tile, "Locked");
  ui::stretch(veil, {12, kTileHeader - 8, 12, 12});
  ui::addImage(veil, palette::kPanel, kTileCorner - 8);
  widgets::icon(veil, "Lock", "Icon_Lock", ui::kCentre, {110, 110}, {0, -30});
  widgets::localised(widgets::label(veil, "Hint", "Finish the mission above to unlock", 38, ui::kCentre, {760, 60},
                                    {0, 60}, palette::kMuted));
  box.Locked = veil;
}

float tileHeight(const MissionCaption& content) {
  return kTileHeader + kTaskHeight * static_cast<float>(content.tasks.size()) + kTileFooter;
}

// The tile's rows are the chain's events one after another from `firstEvent`, its claim last.
void missionTile(GameObject& card, const MissionCaption& content, int index, int firstEvent, float top,
                 Mission& missions) {
  GameObject& tile = ui::create(card, "Mission" + std::to_string(index));
  ui::place(tile, ui::kTop, {kTileWidth, tileHeight(content)}, {0, top});
  ui::addImage(tile, palette::kPanelEdge, kTileCorner);
  auto& box = tile.addComponent<MissionBox>();
  box.MissionIndex = index;

  ui::Text& caption = widgets::localised(
      widgets::label(tile, "Caption", content.title, 46, ui::kTopLeft, {600, 90}, {30, 12}, palette::kYellow));
  caption.align = ui::TextAlign::Left;
  GameObject& reward = ui::create(tile, "Reward");
  ui::place(reward, ui::kTopRight, {200, 90}, {-24, 12});
  widgets::icon(reward, "Apple", "Icon_Apple", ui::kRight, {56, 56});
  ui::Text& amount = widgets::label(reward, "Amount", "+" + std::to_string(kRewardApples), 42, ui::kRight,
                                    {130, 90}, {-66, 0});
  amount.align = ui::TextAlign::Right;

  float wideText = kTileWidth - 48 - kTickSize - 30;
  float besideClaim = wideText - kClaimSize.x - 20;
  int last = static_cast<int>(content.tasks.size()) - 1;
  for (int row = 0; row <= last; ++row)
    taskRow(tile, content.tasks[static_cast<size_t>(row)], row, firstEvent + row,
            row == last ? besideClaim : wideText, missions);
  claimControls(*tile.find("Task" + std::to_string(last + 1)), box);
  lockOverlay(tile, box);
}

GameObject& buildMissionList(GameObject& holder, Mission& missions) {
  GameObject& card = widgets::modal(holder, "MissionList", kListCard);
  GameObject& list = *card.parent();
  outcome::addPopIn(card);
  widgets::localised(widgets::label(card, "Title", "MISSIONS", 84, ui::kTop, {600, 120}, {0, 44}, palette::kYellow));
  Ref<GameObject> shown(list);
  widgets::iconButton(card, "Close", "Icon_Close", palette::kPink, ui::kTopRight, 110, {-30, 30}).onClick = widgets::hiding(shown);

  float top = kFirstTileTop;
  int firstEvent = 1;
  const std::vector<MissionCaption>& tiles = MissionCaptions::missions();
  for (size_t i = 0; i < tiles.size(); ++i) {
    missionTile(card, tiles[i], static_cast<int>(i) + 1, firstEvent, top, missions);
    top += tileHeight(tiles[i]) + kTileGap;
    firstEvent += static_cast<int>(tiles[i].tasks.size());
  }
  return list;
}

std::string coinName(int coin) { return "Apple" + std::to_string(coin + 1); }

// The apples popping in one after another; made of constants alone, so once for every load.
std::shared_ptr<const State> coinsPopIn() {
  State popIn("Coins");
  for (int coin = 0; coin < kCoins; ++coin) {
    float start = 0.08f * static_cast<float>(coin);
    popIn.track(Track::localScale(coinName(coin)).key(0, {0, 0, 1}).key(start, {0, 0, 1})
                    .key(start + 0.3f, {1, 1, 1}, Ease::BackOut));
  }
  return std::make_shared<const State>(std::move(popIn));
}

// A row of apples that pop in one after another each time the panel is shown.
GameObject& coinPanel(GameObject& card) {
  GameObject& coins = ui::create(card, "CoinPanel");
  ui::place(coins, ui::kTop, {kCoinPitch * kCoins, 200}, {0, 650});
  for (int coin = 0; coin < kCoins; ++coin) {
    float x = kCoinPitch * (static_cast<float>(coin) - (kCoins - 1) / 2.0f);
    widgets::icon(coins, coinName(coin), "Icon_Apple", ui::kTop, {96, 96}, {x, 0});
  }
  widgets::localised(
      widgets::label(coins, "Caption", "added to your apples", 40, ui::kBottom, {600, 70}, {0, 0}, palette::kMuted));
  static const std::shared_ptr<const State> popIn = coinsPopIn();
  coins.addComponent<Animator>().add(popIn).setDefaultState("Coins");
  coins.setActive(false);
  return coins;
}

void buildDonePopUp(GameObject& holder, Mission& missions) {
  GameObject& card = widgets::modal(holder, "DonePopUp", kPopUpCard);
  GameObject& popUp = *card.parent();
  // The reward panel is the pop-up itself, so that closing itself after a doubling closes the
  // pop-up, and every claim that shows the pop-up pays.
  auto& reward = popUp.addComponent<MissionDonePanel>();
  missions.DonePopUp = popUp;
  missions.MissionDonePanel = reward;
  outcome::addPopIn(card);

  ui::Image& rays = widgets::icon(card, "Rays", "Rays", ui::kTop, {440, 440}, {0, 140});
  rays.gameObject().getComponent<ui::RectTransform>()->movePivot(ui::kCentre);  // spins about its middle
  rays.gameObject().addComponent<Animator>()
      .add(AnimationPresets::shared("MissionRays"))
      .setDefaultState("Spin");
  widgets::localised(
      widgets::label(card, "Title", "Mission done!", 64, ui::kTop, {600, 110}, {0, 50}, palette::kYellow));
  widgets::icon(card, "Gift", "Icon_Gift", ui::kTop, {260, 260}, {0, 230});
  missions.Reward = widgets::label(card, "Reward", "+" + std::to_string(kRewardApples), 110, ui::kTop,
                                   {600, 130}, {0, 500}, palette::kYellow);
  reward.coinPanel = coinPanel(card);

  GameObject& doubling = ui::create(card, "x2");
  ui::place(doubling, ui::kBottom, {560, 150}, {0, -70});
  widgets::localised(ui::addButton(doubling, "Double it x2", palette::kOrange, 60)).onClick = [] {
    if (Mission* chain = Mission::Instance.get()) chain->OnDone2x();
  };
  pulse(doubling);
  doubling.setActive(false);
  reward.x2Button = doubling;

  outcome::addClose(card);
}

void addMissionsButton(GameObject& menu, GameObject& missionList) {
  Ref<GameObject> list(missionList);
  widgets::iconButton(menu, "Missions", "Icon_Missions", palette::kBlue, ui::kBottomLeft, 130, {60, -420}).onClick =
      [list] {
        if (list) list->setActive(!list->activeSelf());
      };
}

}  // namespace

namespace layout {

void buildMissions(GameObject& canvas, UIManager& controller) {
  GameObject& holder = ui::create(canvas, "Missions");
  auto& missions = holder.addComponent<Mission>();
  GameObject& list = buildMissionList(holder, missions);
  buildDonePopUp(holder, missions);
  if (controller.MenuPanel)
    addMissionsButton(*controller.MenuPanel, list);
  else
    Log::warning("missions: the home menu is not built yet, so it has no missions control");
}

}  // namespace layout
