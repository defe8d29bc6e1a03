/*
 * Sorts shown texts into right and wrong by trying, in turn, the ways a text may be right.
 * wrongText judges one text, and captionFaults runs it over the texts that shownTexts finds,
 * putting the element's path before each reason. An element with a LanguageText is held to the
 * exact phrase for its key. Without one, a text passes as soon as one of the looser checks accepts
 * it.
 */
#include "ShownCaptions.h"

#include <algorithm>
#include <regex>

#include "ShownLayout.h"
#include "engine/ui/Dropdown.h"
#include "localisation/LanguageText.h"
#include "localisation/PhraseTable.h"
#include "services/Settings.h"

namespace tour {
namespace {

// Counts, scores, prices and rewards: "7", "-1", "7/12", "+100", "+100$".
const std::regex kNumber(R"([+-]?\d+(/\d+)?\$?)");

// Texts the code writes whatever the language.
const std::vector<std::pair<const char*, std::regex>> kWrittenByCode = {
    {"the home screen's highest stage", std::regex(R"(Level \d+)")},
    {"the home screen's overall score", std::regex(R"(Overall_score -?\d+)")},
    {"a stage grid button", std::regex(R"(LEVEL \d+)")},
    {"the free heart's caption", std::regex("Free Heart|No life left")},
    {"the latest published version", std::regex(R"(version : \d+(\.\d+)?)")},
};

// The accepted names depend on the scene: an entry of a drop-down found there counts as a name
// wherever the same text is shown.
bool isName(const std::string& text, const engine::Scene& scene) {
  static const std::vector<std::string> kNames = {"TARVELO", "Facebook", "Instagram", "YouTube"};
  if (std::find(kNames.begin(), kNames.end(), text) != kNames.end()) return true;
  for (const auto* dropdown : scene.findAll<engine::ui::Dropdown>())
    for (const std::string& entry : dropdown->entries())
      if (text == entry) return true;
  const Settings& settings = Settings::current();
  for (const std::string* title :
       {&settings.moreGame1Title, &settings.moreGame2Title, &settings.moreGame3Title, &settings.moreGame4Title,
        &settings.moreGame5Title, &settings.moreGame6Title, &settings.moreGame7Title, &settings.moreGame8Title})
    if (text == *title) return true;
  // The promoted games come with their title and line of description from the settings.
  for (const Promotion& promoted : settings.promotions)
    if (text == promoted.title || text == promoted.description) return true;
  return false;
}

bool isPhrase(const std::string& text, int language) {
  // Language 0 compares keys, after captionKey has turned the text into one. Other languages
  // compare the text itself with each row's phrase, so it must match exactly.
  for (const PhraseRow& row : phraseRows())
    if (language == 0 ? captionKey(text) == row.key : phraseFor(row.key, language) == text) return true;
  return false;
}

}  // namespace

std::optional<std::string> wrongText(const engine::ui::Text& text, int language, const engine::Scene& scene) {
  if (const auto* caption = text.gameObject().getComponent<LanguageText>()) {
    // The key is looked up as language 0 whatever the player's language, so a key without a row
    // gets its own message instead of a mismatch.
    if (!isPhrase(caption->EnglishText, 0)) return "is a caption the phrase tables do not have";
    std::string expected = phraseFor(caption->EnglishText, language);
    if (text.text != expected) return "should read \"" + expected + "\"";
    return std::nullopt;
  }
  // regex_match needs the whole text to fit: "7/12" passes as a number, "7 / 12" does not.
  if (std::regex_match(text.text, kNumber) || isName(text.text, scene) || isPhrase(text.text, language))
    return std::nullopt;
  for (const auto& [what, pattern] : kWrittenByCode)
    if (std::regex_match(text.text, pattern)) return std::nullopt;
  return "is neither a caption, a number, a text the code writes nor a name";
}

std::vector<std::string> captionFaults(const engine::Scene& scene, int language) {
  std::vector<std::string> faults;
  for (const engine::ui::Text* text : shownTexts(scene))
    if (auto why = wrongText(*text, language, scene))
      faults.push_back("\"" + pathOf(text->gameObject()) + "\" (\"" + text->text + "\") " + *why);
  return faults;
}

}  // namespace tour
