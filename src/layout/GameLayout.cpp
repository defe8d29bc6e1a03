#include "layout/GameLayout.h"
#include "layout/Widgets.h"

#include "BuildInfo.h"
#include "audio/soundManager.h"
#include "autoplay/AutoPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Layout.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"
#include "layout/RunState.h"
#include "layout/Screens.h"
#include "screens/FirebaseAuthPhone.h"
#include "screens/ScencManager.h"
#include "screens/UIManager.h"

using namespace engine;

namespace tarvelo {
namespace {

const std::vector<std::string> kKnifeCatalogue = {
    "Knife_1", "Knife_2", "Knife_3",  "Knife_4",  "Knife_5",  "Knife_6",  "Knife_7",  "Knife_8",
    "Knife_9", "Knife_10", "Knife_11", "Knife_12", "Knife_13", "Knife_14", "Knife_15", "Knife_16",
};

UIManager& buildScreenController(Scene& scene, const PlayField& play) {
  auto& controller = scene.create("ScreenController").addComponent<UIManager>();
  controller.MainKnife = play.knifeTemplate->getComponent<SpriteRenderer>();
  controller.Knife = kKnifeCatalogue;
  controller.Target = *play.target;
  return controller;
}

// The bot of --autoplay lives for the whole run, across the reloads between phases.
void addAutoPlayer(Scene& scene) {
  Application* application = Application::current();
  if (!application || !application->options().autoplay || AutoPlayer::Instance) return;
  GameObject& bot = scene.create("AutoPlayer");
  bot.addComponent<AutoPlayer>().stagesToPlay = application->options().stages;
  scene.keepAcrossLoads(bot);
}

void buildScene(Scene& scene) {
  soundManager& sounds = layout::buildSounds(scene);
  scene.create("SceneReloader").addComponent<ScencManager>();
  PlayField play = buildPlayField(scene);
  UIManager& controller = buildScreenController(scene, play);

  GameObject& canvas = ui::createCanvas(scene);
  layout::buildTapArea(canvas);
  GameObject& hud = layout::buildHud(canvas, *play.manager, controller);
  ui::Button& settingsButton = layout::buildHome(canvas, controller);
  layout::buildTopBar(canvas);
  layout::buildOutcomePanels(canvas, *play.manager,
                              {{play.target->Obsticles1, play.target->Obsticles2, play.target->Obsticles3},
                               play.winConfetti,
                               play.loseBurst});
  layout::buildStageSelect(canvas, controller);
  layout::buildMissions(canvas, controller);
  GameObject& languageMenu = layout::buildLanguage(canvas, controller);
  layout::buildMoreGames(canvas, controller);
  layout::buildShareButton(controller);
  layout::buildAdHooks(scene);
  // Under the pause, which opens over play and uses its switch indicators, and under the home
  // menu's full-screen panels, which it is never shown with.
  GameObject& settings = layout::buildSettings(canvas, sounds);
  // Before the shop, which puts the chosen knife on the pause panel's knife image too.
  layout::buildPause(canvas, hud, controller, sounds);
  layout::buildKnifeShop(canvas, controller, *play.manager);
  layout::buildEarnApples(canvas, controller);
  play.manager->GameAd = layout::buildPromotion(canvas);
  layout::buildUpdatePanel(canvas, controller);
  Ref<GameObject> settingsPanel(settings);
  settingsButton.onClick = widgets::showing(settingsPanel);
  controller.QuitPanel = layout::buildQuitConfirmation(canvas, *controller.MenuPanel);

  GameObject& signIn = ui::create(canvas, "SignInPanel");
  auto& startUp = signIn.addComponent<FirebaseAuthPhone>();
  startUp.settings = settings.find("Card/LanguageSpot");
  startUp.Language = languageMenu;

  layout::buildLoading(canvas);
  layout::buildSaveNotice(canvas);
  addAutoPlayer(scene);
}

}  // namespace

engine::Game gameDefinition() {
  engine::Game game;
  game.layout = buildScene;
  game.resetRunState = resetRunState;
  game.assets = {"tarvelo", "TARVELO_ASSETS", {"settings.json", "sprites/Logo.svg"}};
  game.window = {"Tarvelo", TARVELO_APP_ID, "Logo"};
  return game;
}

}  // namespace tarvelo
