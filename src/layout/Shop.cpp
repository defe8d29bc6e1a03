// The knife shop: the chosen knife shown big over the balance, a tile for every knife of the
// catalogue with a lock and a price on the locked ones, the buy control of the knife offered,
// a burst of sparkles on each purchase, and the Shop control of the home menu that opens it.
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "gameplay/Manager.h"
#include "layout/AnimationPresets.h"
#include "layout/Localised.h"
#include "layout/Palette.h"
#include "layout/Screens.h"
#include "layout/Widgets.h"
#include "screens/BriefNotice.h"
#include "screens/UIManager.h"
#include "screens/WinPanel.h"
#include "shop/BuyPanel.h"
#include "shop/KnifeCatalogue.h"
#include "shop/LockedButton.h"
#include "shop/ShopLabels.h"

using namespace engine;
using anim::Ease;
using anim::State;
using anim::Track;

namespace {

// Builds the shop screen once, hidden, and leaves the running of it to button handlers that share
// one BuyPanel. A press on an open tile selects its knife; a press on a locked tile's overlay
// fills the buy control, passes the price and knife to BuyPanel, and shows a notice if no Buy
// control came up. The handlers hold copies of Refs, so the buy control and the notice have to
// exist before the grid is built. The lock overlays are also appended to the result panel's list
// of knives to unlock. The tile grid is sized from the two counts here.
constexpr int kColumns = 4, kRows = 4;
constexpr Vec2 kTile{220, 262};
// The tile size plus a gap of 20 each way: 220 + 20 and 262 + 20.
constexpr Vec2 kTilePitch{240, 282};
constexpr float kGridTop = 600;
constexpr float kShowcaseTop = 165, kShowcaseHeight = 390;
// Measured from the top of the screen: 165 + 390 / 2 = 360. The burst of sparkles starts from this
// height.
constexpr float kShowcaseCentre = kShowcaseTop + kShowcaseHeight / 2;
constexpr float kTileRadius = 36;
constexpr Colour kLockShade = Colour::rgb(0x08, 0x0a, 0x14, 0x9c);
constexpr Colour kFrame = palette::kYellow;

// What the buy control shows of the knife on offer; the overlays fill it in as they offer.
struct OfferView {
  // Both are copied into every overlay's press handler when the grid is built, so filling them in
  // later would not reach those handlers.
  Ref<ui::Image> knife;
  Ref<ui::Text> price;
};

void buildTopRow(GameObject& shop) {
  Ref<GameObject> self(shop);
  widgets::iconButton(shop, "Close", "Icon_Close", palette::kPanelEdge, ui::kTopLeft, 110, {40, 35}).onClick = widgets::hiding(self);
  // Between the close control and the balance.
  widgets::localised(widgets::label(shop, "Title", "Shop", 84, ui::kTop, {340, 120}, {-20, 30}, palette::kWhite));

  widgets::appleBalance(shop, "Balance", 40).gameObject().addComponent<ShopBalance>();
}

// The chosen knife lying across a card, turning gently over slow rays.
void buildShowcase(GameObject& shop, UIManager& controller) {
  GameObject& card = ui::create(shop, "Showcase");
  ui::place(card, ui::kTop, {1000, kShowcaseHeight}, {0, kShowcaseTop});
  ui::addImage(card, palette::kPanel, 48).raycastTarget = false;
  ui::Image& rays = widgets::icon(card, "Rays", "Rays", ui::kCentre, {380, 380}, {}, Colour{1, 1, 1, 0.55f});
  rays.gameObject()
      .addComponent<Animator>()
      .add(AnimationPresets::shared("ShowcaseRays"))
      .setDefaultState("Spin");
  ui::Image& knife = widgets::icon(card, "ChosenKnife", "Knife_13", ui::kCentre, {96, 384});
  // Reads the controller's MenuKnife at build time, so it has to be set before the shop is built.
  knife.gameObject().addComponent<KnifeShowcase>().Source = controller.MenuKnife;
  knife.gameObject()
      .addComponent<Animator>()
      .add(AnimationPresets::shared("ShowcaseKnife"))
      .setDefaultState("Sway");
  ui::Text& caption = widgets::localised(
      widgets::label(card, "Caption", "Your knife", 36, ui::kBottomLeft, {300, 60}, {36, -24}, palette::kMuted));
  caption.align = ui::TextAlign::Left;
}

// The tile's face with its knife, handed back. The chosen tile wears a yellow frame and a check
// badge; both follow the stored choice.
ui::Image& buildTileFace(GameObject& tile, const std::string& knife) {
  GameObject& frame = ui::create(tile, "Frame");
  ui::stretch(frame);
  ui::addImage(frame, kFrame, kTileRadius).raycastTarget = false;
  GameObject& face = ui::create(tile, "Face");
  // The face is inset by 7 on each side over the full-size frame, so the frame shows only as a
  // border; the corner radius drops from 36 to 30 to follow it.
  ui::stretch(face, ui::Margins::all(7));
  ui::addImage(face, palette::kPanel, kTileRadius - 6).raycastTarget = false;
  ui::Image& image = widgets::icon(tile, "Knife", knife, ui::kCentre, {56, 216});

  GameObject& badge = ui::create(tile, "Badge");
  ui::place(badge, ui::kTopRight, {58, 58}, {-12, 12});
  ui::addImage(badge, palette::kGreen, 29).raycastTarget = false;
  widgets::icon(badge, "Icon", "Icon_Check", ui::kCentre, {40, 40});

  auto& marks = tile.addComponent<ChosenMark>();
  marks.knife = knife;
  // Frame and badge are handed over together, so a new decoration for the chosen tile belongs in
  // this list too.
  marks.marks = {frame, badge};
  return image;
}

// A locked tile's overlay: a shade with the lock and the price; pressing it offers the knife.
GameObject& addLockOverlay(GameObject& tile, const CatalogueKnife& lock, const Ref<BuyPanel>& shop,
                           const Ref<ui::Image>& knife, const OfferView& offer, const Ref<BriefNotice>& tooFew) {
  // Named by the unlock key, whereas the tile under it is named by the knife.
  GameObject& overlay = ui::create(tile, lock.unlockKey);
  ui::stretch(overlay);
  // Left as a raycast target, unlike the pill below, so that a press anywhere on the tile reaches
  // the overlay's button and not the tile's own select button.
  ui::addImage(overlay, kLockShade, kTileRadius);
  overlay.addComponent<LockedButton>();
  widgets::icon(overlay, "Lock", "Icon_Lock", ui::kCentre, {100, 100}, {0, -26});

  GameObject& pill = ui::create(overlay, "PricePill");
  ui::place(pill, ui::kBottom, {176, 62}, {0, -18});
  ui::addImage(pill, palette::kPanel, 31).raycastTarget = false;
  widgets::icon(pill, "Apple", "Icon_Apple", ui::kLeft, {46, 46}, {12, 0});
  ui::Text& price =
      widgets::label(pill, "Price", std::to_string(lock.price), 38, ui::kRight, {110, 56}, {-14, 0}, palette::kYellow);
  price.align = ui::TextAlign::Right;

  Ref<GameObject> self(overlay);
  // Copied out so that the handler, which runs long after this call, keeps no reference to the
  // catalogue entry.
  int cost = lock.price;
  overlay.addComponent<ui::Button>().onClick = [shop, self, knife, offer, cost, tooFew] {
    // The shop, the overlay and the tile's image are all needed; the two views of the offer are
    // optional and checked one by one.
    if (!shop || !self || !knife) return;
    if (offer.knife) offer.knife->sprite = knife->sprite;
    if (offer.price) offer.price->text = std::to_string(cost);
    // The price goes first, then the overlay, then the knife image. The Buy control's active state
    // is read only after all three calls, because the notice depends on how they left it.
    shop->Price(cost);
    shop->Locked_Button(*self);
    shop->OnChangeKnife(*knife);
    // The shop offers no Buy for a knife the balance does not cover; the notice says why.
    if (tooFew && shop->BuyButton && !shop->BuyButton->activeSelf()) tooFew->show();
  };
  return overlay;
}

// Lays tiles out in catalogue order, row by row, and returns the overlays of the locked knives
// alone, in that same order. The result can therefore be shorter than the catalogue, and its
// indexes are not tile slots.
std::vector<Ref<GameObject>> buildGrid(GameObject& shop, const std::vector<std::string>& catalogue,
                                       const Ref<BuyPanel>& handler, const OfferView& offer,
                                       const Ref<BriefNotice>& tooFew) {
  GameObject& grid = ui::create(shop, "Grid");
  // The last column and row add a tile without a gap: 240 * 3 + 220 = 940 wide and 282 * 3 + 262 =
  // 1108 high.
  ui::place(grid, ui::kTop, {kTilePitch.x * (kColumns - 1) + kTile.x, kTilePitch.y * (kRows - 1) + kTile.y},
            {0, kGridTop});
  grid.addComponent<Animator>()
      .add(AnimationPresets::shared("ShopGridOpen"))
      .setDefaultState("Open");

  std::vector<Ref<GameObject>> overlays;
  for (size_t slot = 0; slot < catalogue.size(); ++slot) {
    const std::string& knife = catalogue[slot];
    GameObject& tile = ui::create(grid, knife);
    // Slot 6 gives column 2, row 1, so its tile sits at (480, 282). The loop follows the catalogue
    // and not kRows: slot 16 would start a fifth row at 1128, below the grid's height of 1108, so
    // kRows has to grow with the catalogue.
    float column = static_cast<float>(slot % kColumns), row = static_cast<float>(slot / kColumns);
    ui::place(tile, ui::kTopLeft, kTile, {kTilePitch.x * column, kTilePitch.y * row});
    ui::addImage(tile, palette::kPanelEdge, kTileRadius);
    Ref<ui::Image> image(buildTileFace(tile, knife));
    tile.addComponent<ui::Button>().onClick = [handler, image] {
      if (handler && image) handler->OnSelectKnife(*image);
    };
    // A knife that the catalogue does not find, or one with an empty unlock key, gets no overlay
    // and can be selected straight away.
    if (const CatalogueKnife* lock = KnifeCatalogue::find(knife); lock && !lock->unlockKey.empty())
      overlays.emplace_back(addLockOverlay(tile, *lock, handler, image, offer, tooFew));
  }
  return overlays;
}

// Shown over the hint when the knife offered is affordable: its picture, Buy and its price.
GameObject& buildBuyControl(GameObject& shop, const Ref<BuyPanel>& handler, OfferView& offer) {
  ui::Text& hint = widgets::localised(widgets::label(shop, "Hint", "Tap a locked knife to buy it with apples", 40,
                                                     ui::kBottom, {940, 110}, {0, -60}, palette::kMuted));
  hint.bold = false;
  hint.wrap = true;

  GameObject& control = ui::create(shop, "BuyButton");
  ui::place(control, ui::kBottom, {940, 150}, {0, -45});
  ui::addImage(control, palette::kGreen, 44);
  control.addComponent<ui::Button>().onClick = widgets::calling(handler, &BuyPanel::OnCompleteBuy);
  ui::Image& knife = widgets::icon(control, "Knife", "Knife_13", ui::kLeft, {36, 150}, {110, 0});
  // The icon is laid out upright, 36 by 150, and a quarter turn makes it lie along the control.
  knife.gameObject().transform.localEulerAngles.z = 90;
  ui::Text& caption = widgets::localised(widgets::label(control, "Label", "Buy", 68, ui::kCentre, {300, 120}));
  caption.gameObject().transform.localPosition = {-20, 0, 0};
  widgets::icon(control, "Apple", "Icon_Apple", ui::kRight, {72, 72}, {-210, 0});
  ui::Text& price = widgets::label(control, "Price", "0", 60, ui::kRight, {170, 110}, {-36, 0});
  price.align = ui::TextAlign::Right;
  control.addComponent<Animator>()
      .add(AnimationPresets::shared("BuyPopIn"))
      .setDefaultState("PopIn");
  // Starts hidden, and this active state is also what the overlay handlers test when deciding
  // whether to show the notice.
  control.setActive(false);
  offer = {knife, price};
  return control;
}

// Sparkles and confetti flying out of the showcase and fading, each time the object is shown.
constexpr int kBurstPieces = 14;

// Even pieces are sparks and odd ones confetti, seven of each. The animation and the objects both
// ask here, so size, sprite, reach and spin agree for a piece.
bool isSpark(int piece) { return piece % 2 == 0; }
float burstPieceSize(int piece) { return isSpark(piece) ? 90.0f : 54.0f; }
// Runs from Piece1 to Piece14. The animation tracks address the pieces by these names, so objects
// and tracks must both take them from here.
std::string burstPieceName(int piece) { return "Piece" + std::to_string(piece + 1); }

// Made of constants alone, so once for every load to share.
std::shared_ptr<const State> burstState() {
  State fly("Burst");
  for (int piece = 0; piece < kBurstPieces; ++piece) {
    bool spark = isSpark(piece);
    std::string name = burstPieceName(piece);
    // Spreads the pieces evenly round a full turn. Piece 0 has angle 0 and ends at (330, 60);
    // piece 7, a confetti, has half a turn and ends at (-440, 60). The 0.6 below flattens the
    // circle to an ellipse and the 60 lifts it.
    float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(piece) / kBurstPieces;
    float reach = spark ? 330.0f : 440.0f;
    Vec3 out{reach * std::cos(angle), reach * 0.6f * std::sin(angle) + 60, 0};
    // Movement, scale, spin and fade all end at 0.9, so a piece is fully transparent when it
    // stops; it stays opaque until 0.55.
    fly.track(Track::localPosition(name).key(0, {0, 0, 0}).key(0.9f, out, Ease::Out))
        .track(Track::localScale(name)
                   .key(0, {0.3f, 0.3f, 1})
                   .key(0.2f, {1.2f, 1.2f, 1}, Ease::BackOut)
                   .key(0.9f, {0.7f, 0.7f, 1}))
        .track(Track::localRotation(name).key(0, 0).key(0.9f, spark ? 90.0f : 400.0f))
        .track(Track::alpha(name).key(0, 1).key(0.55f, 1).key(0.9f, 0, Ease::In));
  }
  return std::make_shared<const State>(std::move(fly));
}

GameObject& buildBuyParticles(GameObject& shop) {
  GameObject& burst = ui::create(shop, "BuyParticles");
  ui::stretch(burst);
  // Seven colours over fourteen pieces use each colour twice, once on a spark and once on a
  // confetti, because pieces seven apart differ in parity.
  constexpr std::array kColours = {palette::kYellow, palette::kPink,   palette::kGreen, palette::kBlue,
                                   palette::kOrange, palette::kPurple, palette::kWhite};
  for (int piece = 0; piece < kBurstPieces; ++piece) {
    // The offset places a piece's top edge, so half its size is taken off to centre it on the
    // showcase: 360 - 45 = 315 for a spark, 360 - 27 = 333 for confetti.
    float size = burstPieceSize(piece);
    widgets::icon(burst, burstPieceName(piece), isSpark(piece) ? "Spark" : "Confetti", ui::kTop, {size, size},
                  {0, kShowcaseCentre - size / 2}, kColours[static_cast<size_t>(piece) % kColours.size()]);
  }
  static const std::shared_ptr<const State> fly = burstState();
  burst.addComponent<Animator>().add(fly).setDefaultState("Burst");
  burst.setActive(false);
  return burst;
}

void addShopButton(GameObject& menu, GameObject& shop) {
  Ref<GameObject> panel(shop);
  widgets::iconButton(menu, "Shop", "Icon_Shop", palette::kOrange, ui::kBottomLeft, 130, {60, -250}).onClick = widgets::showing(panel);
}

// Needs the result panel to be in the manager already; otherwise it logs and leaves the shop
// working without these unlocks. The overlays go after the entries already listed, with no check
// for duplicates.
void joinUnlockList(Manager& manager, const std::vector<Ref<GameObject>>& overlays) {
  WinPanel* results = manager.WinPanel ? manager.WinPanel->getComponent<WinPanel>() : nullptr;
  if (!results) {
    Log::warning("knife shop: the result panel is not built yet, so finishing the last stage unlocks no knife");
    return;
  }
  results->KnifeToBeUnlocked.insert(results->KnifeToBeUnlocked.end(), overlays.begin(), overlays.end());
}

}  // namespace

namespace layout {

// The controller's three knives are copied into BuyPanel here, so they must be set beforehand. A
// missing home menu costs only the button that opens the shop.
void buildKnifeShop(GameObject& canvas, UIManager& controller, Manager& manager) {
  GameObject& shop = ui::create(canvas, "KnifeShop");
  ui::stretch(shop);
  ui::addImage(shop, palette::kNight);
  auto& panel = shop.addComponent<BuyPanel>();
  panel.MainKnife = controller.MainKnife;
  panel.MenuKnife = controller.MenuKnife;
  panel.TopKnife = controller.TopKnife;
  Ref<BuyPanel> handler(panel);

  buildTopRow(shop);
  buildShowcase(shop, controller);
  OfferView offer;
  // Comes before buildGrid because it fills the offer that each lock overlay copies.
  panel.BuyButton = buildBuyControl(shop, handler, offer);
  // Where the buy control comes up, over the hint.
  Ref<BriefNotice> tooFew(
      widgets::notice(shop, "NotEnoughApples", "Not enough apples", palette::kPink, ui::kBottom, {760, 120}, {0, -60}));
  joinUnlockList(manager, buildGrid(shop, controller.Knife, handler, offer, tooFew));
  panel.BuyParticles = buildBuyParticles(shop);
  // Hidden once everything is in place; the home menu's Shop control shows it again.
  shop.setActive(false);

  if (controller.MenuPanel)
    addShopButton(*controller.MenuPanel, shop);
  else
    Log::warning("knife shop: the home menu is not built yet, so it has no Shop control");
}

}  // namespace layout
