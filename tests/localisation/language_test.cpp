/*
 * Checks that the chosen language reaches the captions, the drop-down and the stored preference. A
 * choice is made through the settings panel as a player would, or by calling OnValueChange
 * directly where only the captions matter. Visible captions change at once, while hidden ones
 * catch up when they are next shown, so many tests reveal a panel before reading it. The stored
 * LanguageIndex is read when the scene starts.
 */
#include <string>
#include <vector>

#include "support/FlowSteps.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "localisation/Language.h"
#include "localisation/LanguageText.h"

using engine::GameObject;
using engine::Prefs;

namespace {

const char* const kPlay = "Canvas/MenuPanel/Play/Label";
const char* const kSelector = "Canvas/SettingsPanel/Card/LanguageMenu";

// Looked up afresh on each call, because a scene reload or a second session replaces the instance.
Language& language() { return *Language::Instance; }

engine::ui::Dropdown& dropdown(PlaySession& game) {
  GameObject* selector = game.object(kSelector);
  EXPECT_NE(selector, nullptr) << "the start-up step puts the drop-down into the settings card";
  return *selector->getComponent<engine::ui::Dropdown>();
}

// Shows every hidden panel or page above the object, outermost first as the game's controls
// would (a panel may pick its page as it is shown), then the object.
void reveal(PlaySession& game, const std::string& path) {
  std::vector<GameObject*> chain;
  // Each parent goes in at the front, so the chain ends up running from the root down to the
  // object.
  for (GameObject* node = game.object(path); node; node = node->parent()) chain.insert(chain.begin(), node);
  for (GameObject* node : chain) node->setActive(true);
}

// A caption of the kind the layout builds, on the canvas, shown.
engine::ui::Text& caption(PlaySession& game, const std::string& english) {
  GameObject& element = engine::ui::create(*game.object("Canvas"), "TestCaption");
  engine::ui::Text& text = engine::ui::addText(element, english, 48);
  element.addComponent<LanguageText>();
  // This frame lets the new component start before the test changes the language.
  game.harness().frames(1);
  return text;
}

// The settings panel opened, its drop-down opened and the row of `index` pressed, as a player does.
void chooseInSettings(PlaySession& game, int index) {
  pressAt(game, "Canvas/MenuPanel/Settings");
  pressAt(game, kSelector);
  // A failure here leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(dropdown(game).isOpen());
  // The rows are asked for once the list is open, and the press goes to the middle of one, so it
  // passes through the same input handling as a real tap.
  game.harness().press(dropdown(game).listRows().at(static_cast<size_t>(index)).centre());
  game.harness().frames(1);
}

}  // namespace

TEST(Language, AFreshInstallIsEnglishWithTheDropDownOnItsFirstEntryInTheSettingsCard) {
  PlaySession game;
  EXPECT_EQ(language().Index, 0);
  EXPECT_EQ(textOf(game, kPlay), "Play");
  // The selector sits in a hidden panel, which has to be shown before its state is worth checking.
  reveal(game, kSelector);
  engine::ui::Dropdown& menu = dropdown(game);
  EXPECT_EQ(menu.value(), 0);
  EXPECT_EQ(menu.entries(), (std::vector<std::string>{"English", "Français", "Русский", "Español", "日本語",
                                                       "Bahasa Indonesia"}));
  EXPECT_EQ(textOf(game, std::string(kSelector) + "/Label"), "English");
  // The drop-down must cover exactly the spot the layout reserves for it.
  EXPECT_EQ(engine::ui::canvasRect(*game.object(kSelector)),
            engine::ui::canvasRect(*game.object("Canvas/SettingsPanel/Card/LanguageSpot")));
  // English here is only the default: nothing is stored until the player picks a language.
  EXPECT_FALSE(Prefs::hasKey("LanguageIndex"));
}

TEST(Language, ChoosingFrenchInTheSettingsStoresItAndTurnsTheCaptionsAtOnceAndBack) {
  PlaySession game;
  chooseInSettings(game, 1);
  EXPECT_EQ(Prefs::getInt("LanguageIndex"), 1);
  EXPECT_EQ(language().Index, 1);
  EXPECT_EQ(textOf(game, std::string(kSelector) + "/Label"), "Français");
  EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/Title"), "Paramètre");
  EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/SoundRow/Caption"), "son");
  EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/Back/Label"), "dos");
  EXPECT_EQ(textOf(game, kPlay), "jouer") << "the home screen under the panel follows too";

  // The settings panel is still open from the first choice, so only the drop-down needs pressing.
  pressAt(game, kSelector);
  game.harness().press(dropdown(game).listRows().at(0).centre());
  game.harness().frames(1);
  EXPECT_EQ(Prefs::getInt("LanguageIndex"), 0);
  EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/Title"), "Setting");
  EXPECT_EQ(textOf(game, kPlay), "Play");
}

TEST(Language, AStoredIndexThatNamesNoLanguageShowsEnglishQuietlyAndStaysUntilAPick) {
  // The six languages use indices 0 to 5, so 6 is the first past the end and -1 lies before the
  // start.
  for (int stored : {6, 7, 8, 42, -1}) {
    const std::string which = "index " + std::to_string(stored);
    engine::Log::clearLines();
    PlaySession game;
    Prefs::setInt("LanguageIndex", stored);
    // The session has already started with no stored index, so the scene is loaded again to make
    // it read this one.
    engine::SceneManager::loadScene(0);
    game.harness().frames(2);
    // Opening the panel several times shows that merely displaying the fallback never overwrites
    // the stored index.
    for (int opening = 0; opening < 3; ++opening) {
      pressAt(game, "Canvas/MenuPanel/Settings");
      EXPECT_EQ(textOf(game, std::string(kSelector) + "/Label"), "English") << which;
      EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/Title"), "Setting") << which;
      pressAt(game, "Canvas/SettingsPanel/Card/Back");
    }
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, ""), 0) << which;
    EXPECT_EQ(Prefs::getInt("LanguageIndex"), stored) << which << ": showing the drop-down writes nothing";

    pressAt(game, "Canvas/MenuPanel/Settings");
    pressAt(game, kSelector);
    // The drop-down already reads English, yet pressing that row must still count as a choice and
    // replace the stored index.
    game.harness().press(dropdown(game).listRows().at(0).centre());
    game.harness().frames(1);
    EXPECT_EQ(Prefs::getInt("LanguageIndex"), 0) << which << ": picking English stores it";
  }
}

TEST(Language, TheHomeScreensPlayFollowsEveryLanguageInTurn) {
  PlaySession game;
  // One language after another, never through English: each starts again from "Play".
  const std::vector<std::string> phrases = {"Play", "jouer", "играть", "jugar", "遊ぶ", "bermain"};
  // Index 0 comes last, to show that English returns after a chain of translations.
  for (int index : {1, 2, 3, 4, 5, 0}) {
    language().OnValueChange(index);
    EXPECT_EQ(textOf(game, kPlay), phrases[static_cast<size_t>(index)]) << "index " << index;
  }
}

TEST(Language, AKeyMatchesInAnyMixOfCapitalsAndOnlyExactly) {
  struct Case {
    std::string english;
    std::string french;  // what index 1 shows
  };
  // Capitals are ignored, but a space, a line break or an extra letter prevents a match, and such
  // a caption keeps its own text. Boutique is a translation and not a key, so it stays as well.
  const std::vector<Case> cases = {
      {"Shop", "boutique"},  {"SHOP", "boutique"}, {"shop", "boutique"}, {"sHoP", "boutique"},
      {"Level Up", "Niveau supérieur"}, {"Shop ", "Shop "}, {"Shop\n", "Shop\n"}, {" Shop", " Shop"},
      {"Shops", "Shops"},    {"Boutique", "Boutique"},
  };
  PlaySession game;
  for (const Case& each : cases) {
    engine::ui::Text& text = caption(game, each.english);
    language().OnValueChange(1);
    EXPECT_EQ(text.text, each.french) << "\"" << each.english << "\"";
    // Every index without a table of its own must bring back the caption exactly as written: sHoP
    // becomes boutique and then sHoP again, not Shop.
    for (int english : {0, 6, 7, 8, -1, 42}) {
      language().OnValueChange(english);
      EXPECT_EQ(text.text, each.english) << "\"" << each.english << "\" at index " << english;
    }
  }
}

TEST(Language, HiddenCaptionsFollowWhenTheyAreNextShown) {
  PlaySession game;
  // Shown once and hidden again before the change.
  GameObject& settings = *game.object("Canvas/SettingsPanel");
  settings.setActive(true);
  game.harness().frames(1);
  settings.setActive(false);
  language().OnValueChange(3);
  // The caption keeps its old text while hidden, even though the language has already changed.
  EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/Title"), "Setting") << "a hidden caption waits";
  settings.setActive(true);
  // No frame is run in between: showing the panel is enough to update its captions.
  EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/Title"), "configuración");
  EXPECT_EQ(textOf(game, "Canvas/SettingsPanel/Card/VibrationRow/Caption"), "vibración");

  // Never shown before the change.
  game.object("Canvas/QuitPanel")->setActive(true);
  EXPECT_EQ(textOf(game, "Canvas/QuitPanel/Card/Title"), "salida");
  EXPECT_EQ(textOf(game, "Canvas/QuitPanel/Card/Yes/Label"), "Sí");
}

TEST(Language, TheChoiceSurvivesARestartInTheCaptionsAndTheDropDown) {
  PlaySession first;
  chooseInSettings(first, 4);
  // Stopped before the second session opens the same data folder, so that it finds the choice
  // already saved.
  first.harness().stop();

  PlaySession again(first.harness().dataDir(), 1);
  // This now reaches the second session's instance, which has read the index 4 from the shared
  // folder.
  EXPECT_EQ(language().Index, 4);
  EXPECT_EQ(textOf(again, kPlay), "遊ぶ");
  pressAt(again, "Canvas/MenuPanel/Settings");
  EXPECT_EQ(dropdown(again).value(), 4);
  EXPECT_EQ(textOf(again, std::string(kSelector) + "/Label"), "日本語");
  EXPECT_EQ(textOf(again, "Canvas/SettingsPanel/Card/Title"), "設定");
}

TEST(Language, EveryFixedCaptionThatIsAKeyOfTheTablesIsLocalised) {
  struct Case {
    const char* path;
    const char* english;
    const char* french;
  };
  const std::vector<Case> cases = {
      {"Canvas/MenuPanel/Play/Label", "Play", "jouer"},
      {"Canvas/SettingsPanel/Card/Title", "Setting", "Paramètre"},
      {"Canvas/SettingsPanel/Card/SoundRow/Caption", "Sound", "son"},
      {"Canvas/SettingsPanel/Card/VibrationRow/Caption", "Vibration", "vibration"},
      {"Canvas/SettingsPanel/Card/Back/Label", "Back", "dos"},
      {"Canvas/KnifeShop/Title", "Shop", "boutique"},
      {"Canvas/KnifeShop/BuyButton/Label", "Buy", "acheter"},
      {"Canvas/WinPanel/Card/Title", "Level Up", "Niveau supérieur"},
      {"Canvas/GameOverPanel/Card/KnifeScore/Caption", "Score", "score"},
      {"Canvas/SkipOffer/Card/Confirm/Yes/Label", "Yes", "Oui"},
      {"Canvas/SkipOffer/Card/Confirm/No/Label", "No", "Non"},
      {"Canvas/QuitPanel/Card/Title", "Exit", "sortie"},
      {"Canvas/QuitPanel/Card/Yes/Label", "Yes", "Oui"},
      {"Canvas/QuitPanel/Card/No/Label", "No", "Non"},
      {"Canvas/EarnPanel/Card/Facebook/Follow/Label", "Follow", "suivre"},
  };
  PlaySession game;
  for (const Case& each : cases) {
    // A hidden caption would not follow the change below, so its whole chain of parents is shown
    // first.
    reveal(game, each.path);
    EXPECT_EQ(textOf(game, each.path), each.english) << each.path;
    language().OnValueChange(1);
    EXPECT_EQ(textOf(game, each.path), each.french) << each.path;
    // Back to English, so that the next caption is also seen in its original form before it is
    // translated.
    language().OnValueChange(0);
  }
  // The two Russian phrases the tables leave open.
  language().OnValueChange(2);
  // Read straight from the table, whose keys are in lower case; at() throws if a key is absent,
  // which fails the test.
  EXPECT_EQ(language().Russian.at("use"), "использовать");
  EXPECT_EQ(language().Russian.at("sign in"), "войти");
}
