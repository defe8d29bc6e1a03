#pragma once
// Builders of the canvas screens. Each builds one screen or panel top-down and hands back what
// other parts of the scene refer to.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "layout/PlayField.h"

class UIManager;
class soundManager;

namespace layout {

// The full-screen area that throws a knife on every press.
void buildTapArea(engine::GameObject& canvas);
// The play screen's labels: balance, score, phase indicator, knife icons, free life, pop-ups;
// hands back the screen for the pause control.
engine::GameObject& buildHud(engine::GameObject& canvas, Manager& manager, UIManager& controller);
// The apple balance, over the home menu and the play screen alike.
void buildTopBar(engine::GameObject& canvas);
// The home menu with its play control; hands back the settings control for the caller to wire.
engine::ui::Button& buildHome(engine::GameObject& canvas, UIManager& controller);
// What the outcome panels take from the play field: the obstacle pieces they hide and the
// confetti they shower.
struct OutcomeWorld {
  std::vector<engine::Ref<engine::GameObject>> obstacles;
  engine::GameObject* winParticles;
  engine::GameObject* loseParticles;
};
// The panels the game manager shows at the end of a phase, a stage or an attempt.
void buildOutcomePanels(engine::GameObject& canvas, Manager& manager, const OutcomeWorld& world);
// The stage select: the stage pages, opened by a Levels control it adds to the home menu, and the
// stage grid, opened from the pages; both start hidden. Hands back the stage pages.
engine::GameObject& buildStageSelect(engine::GameObject& canvas, UIManager& controller);
// The mission controller over the home screen and play: the mission list, opened by a missions
// control it adds to the home menu, and the done pop-up of a claim; both start hidden.
void buildMissions(engine::GameObject& canvas, UIManager& controller);
// The language component and the language drop-down, which the start-up step moves into the
// settings panel; hands back the drop-down. Localises the home menu's play caption.
engine::GameObject& buildLanguage(engine::GameObject& canvas, UIManager& controller);
// The more-games panel, opened by a More games control it adds to the home menu; starts hidden.
engine::GameObject& buildMoreGames(engine::GameObject& canvas, UIManager& controller);
// The home menu's share control.
void buildShareButton(UIManager& controller);
// The advertising hook object, kept for the whole run by the first scene load.
void buildAdHooks(engine::Scene& scene);
// The knife shop, opened by a Shop control it adds to the home menu; starts hidden. Its lock
// overlays join the result panel's all-knives unlock list.
void buildKnifeShop(engine::GameObject& canvas, UIManager& controller, Manager& manager);
// The earn-apples panel, opened by a Gift control it adds to the home menu; starts hidden.
void buildEarnApples(engine::GameObject& canvas, UIManager& controller);
// The promotion panel that the outcome panels show, drawn over them; starts hidden.
engine::GameObject& buildPromotion(engine::GameObject& canvas);
// The update panel over the other panels (it starts hidden), and the home menu's line with the
// latest published version.
void buildUpdatePanel(engine::GameObject& canvas, UIManager& controller);
// The pause over play, opened by a pause control it adds to the play screen `hud`; it starts
// hidden. It holds the third knife image, the chosen knife shown to the paused player.
void buildPause(engine::GameObject& canvas, engine::GameObject& hud, UIManager& controller, soundManager& sounds);
// The settings panel with the sound and vibration switches; starts hidden.
engine::GameObject& buildSettings(engine::GameObject& canvas, soundManager& sounds);
// The quit confirmation that the back key opens.
engine::GameObject& buildQuitConfirmation(engine::GameObject& canvas, engine::GameObject& menu);
// The loading screen with its tips.
void buildLoading(engine::GameObject& canvas);
// The notice that progress is not being saved, over everything else; shown only while saves fail.
void buildSaveNotice(engine::GameObject& canvas);
// The sound manager and its effect sources.
soundManager& buildSounds(engine::Scene& scene);

}  // namespace layout
