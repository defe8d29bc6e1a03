/*
 * Assembles the game's scene and the description of the game that the engine runs.
 * gameDefinition() fills an engine::Game with names, options and callbacks, and its layout
 * callback runs buildScene(). That creates the objects in a fixed order, because later builders
 * use what earlier ones return or leave in the UIManager, such as the home menu. One
 * autoplay::Request, shared by the callbacks, brings the command line's choices to the scene.
 */
#include "layout/GameLayout.h"
#include "layout/Widgets.h"

#include <memory>
#include <optional>
#include <random>

#include "AssetFiles.h"
#include "BuildInfo.h"
#include "audio/soundManager.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayOptions.h"
#include "autoplay/SkillRuns.h"
#include "engine/app/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Layout.h"
#include "gameplay/Knife.h"
#include "gameplay/Manager.h"
#include "gameplay/TargetRotation.h"
#include "layout/GameContent.h"
#include "layout/RunState.h"
#include "layout/Screens.h"
#include "screens/FirebaseAuthPhone.h"
#include "screens/ScencManager.h"
#include "screens/UIManager.h"
#include "shop/KnifeCatalogue.h"

using namespace engine;

namespace tarvelo {
namespace {

// Takes the knife template and the target from the play field, so it runs after buildPlayField().
UIManager& buildScreenController(Scene& scene, const PlayField& play) {
  auto& controller = scene.create("ScreenController").addComponent<UIManager>();
  controller.MainKnife = play.knifeTemplate->getComponent<SpriteRenderer>();
  controller.Knife = KnifeCatalogue::sprites();
  controller.Target = *play.target;
  return controller;
}

// The bot of --autoplay lives for the whole run, across the reloads between phases.
void addAutoPlayer(Scene& scene, const autoplay::Request& request) {
  // A bot kept from an earlier load is still the Instance when the scene is laid out again;
  // without this check each reload would add another.
  if (!request.autoplay || AutoPlayer::Instance) return;
  GameObject& bot = scene.create("AutoPlayer");
  const Application* application = Application::current();
  // An optional, so that a given seed of 0 still counts as given; without an application there is
  // none.
  const auto& seed = application ? application->options().seed : std::nullopt;
  AutoplaySettings settings;
  settings.stagesToPlay = request.stages;
  // With several skills asked for, the bot of this scene plays only the first.
  settings.skill = request.skills.empty() ? autoplay::PlayerModel::kPerfect : request.skills.front();
  settings.seed = seed ? *seed : std::random_device{}();
  settings.skipAfter = request.skipAfter;
  settings.buy = request.buy;
  settings.reportFolder = request.reportFolder;
  bot.addComponent<AutoPlayer>().configure(settings);
  scene.keepAcrossLoads(bot);
}

// Objects made later on the canvas lie over earlier ones, so the order of the calls is also the
// order of the layers.
void buildScene(Scene& scene, const autoplay::Request& bot) {
  soundManager& sounds = layout::buildSounds(scene);
  scene.create("SceneReloader").addComponent<ScencManager>();
  PlayField play = buildPlayField(scene);
  UIManager& controller = buildScreenController(scene, play);

  GameObject& canvas = ui::createCanvas(scene);
  layout::buildTapArea(canvas);
  GameObject& hud = layout::buildHud(canvas, *play.manager, controller);
  // Puts the home menu in controller.MenuPanel, which the share control, the earn-apples panel and
  // the quit confirmation below need. The Settings button comes back without an action, as its
  // panel does not exist yet.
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
  // Dereferences MenuPanel unchecked, so it must stay after buildHome().
  controller.QuitPanel = layout::buildQuitConfirmation(canvas, *controller.MenuPanel);

  GameObject& signIn = ui::create(canvas, "SignInPanel");
  auto& startUp = signIn.addComponent<FirebaseAuthPhone>();
  // Looked up by path: renaming either object in the settings panel means changing it here too.
  startUp.settings = settings.find("Card/LanguageSpot");
  startUp.Language = languageMenu;

  // Near the end, so that the loading screen and the save notice lie over the panels.
  layout::buildLoading(canvas);
  layout::buildSaveNotice(canvas);
  addAutoPlayer(scene, bot);
}

}  // namespace

engine::Game gameDefinition() {
  engine::Game game;
  // Still holds its defaults here. The options are given the same object, and the lambdas share
  // ownership and read it only when called, so they see the values set by then.
  auto bot = std::make_shared<autoplay::Request>();
  game.layout = [bot](Scene& scene) { buildScene(scene, *bot); };
  game.resetRunState = resetRunState;
  game.name = "Tarvelo";
  game.command = "tarvelo";
  game.dataFolder = "tarvelo";
  game.environmentPrefix = "TARVELO";
  game.version = TARVELO_VERSION;
  game.packageId = TARVELO_APP_ID;
  game.options = autoplay::commandLineOptions(bot);
  game.runInstead = [bot](const std::vector<std::string>& arguments) {
    return autoplay::runSkillsSideBySide(arguments, *bot);
  };
  // Without a bot the run ends with 0.
  game.exitStatus = [] { return AutoPlayer::Instance ? AutoPlayer::Instance->exitStatus() : 0; };
  // Every shipped file is required, so a half-copied or damaged installation is found at start;
  // the settings first, as the one a folder that is no assets folder at all lacks.
  game.assets = {"tarvelo", game.environmentVariable("ASSETS"), {"settings.json"}};
  // settings.json already heads the list and is skipped so as not to appear twice. The string_view
  // makes this a comparison of text; two const char* would compare addresses.
  for (const char* file : kAssetFiles)
    if (std::string_view(file) != "settings.json") game.assets.required.emplace_back(file);
  game.loadContent = loadGameContent;
  game.window = {game.name, TARVELO_APP_ID, "Logo"};
  return game;
}

}  // namespace tarvelo
