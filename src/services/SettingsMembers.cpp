/*
 * Holds the table that ties each settings key to a reader, and the checks behind those readers.
 * Small factories such as link(), title() and seconds() take a pointer to a Settings field and
 * return a function that tests a JSON value and stores it there. A reader writes its field only
 * after every check has passed, and otherwise returns the reason, so a refused value leaves what
 * an earlier file set. layOverDocument in Settings.cpp walks the table and logs the reasons.
 */
#include "services/SettingsMembers.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/net/HttpsOrigin.h"
#include "engine/platform/Platform.h"

using nlohmann::json;

namespace {

using Reader = decltype(SettingsMember::read);

// Where char is signed, a UTF-8 byte such as 0xc3 is negative and would pass as a control
// character without the cast.
bool isControlOrSpace(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }

// Only https: a link from a player's file must not send anyone to an unencrypted page.
bool isHttpsLink(std::string_view text) {
  constexpr std::string_view kScheme = "https://";
  // A text of 8 characters or fewer has no room for a host after the scheme. Refusing it here also
  // keeps the indexing below in bounds.
  if (text.size() <= kScheme.size() || std::any_of(text.begin(), text.end(), isControlOrSpace)) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != kScheme[i]) return false;
  const char hostStart = text[kScheme.size()];
  return hostStart != '/' && hostStart != '?' && hostStart != '#';
}

// A sprite is a file in the sprite folder: its name must not reach out of it.
bool isSpriteName(std::string_view text) {
  // With no dot or slash allowed, "../x" fails. The empty name needs its own test because all_of
  // is true for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// Makes the reader for a text field. `expected` completes the sentence "it is not ...".
Reader checkedText(std::string Settings::*field, bool (*valid)(std::string_view), std::string expected) {
  // Captured by value, since the reader stays in the static table long after this call returns.
  return [field, valid, expected](const json& value, Settings& into) -> std::string {
    if (!value.is_string()) return "it is not a string";
    const auto& text = value.get_ref<const std::string&>();
    if (!valid(text)) return "it is not " + expected;
    into.*field = text;
    return {};
  };
}

Reader link(std::string Settings::*field) { return checkedText(field, isHttpsLink, "an https link"); }

// A game's name on a button: one line of 1 to 24 characters, no control characters.
bool isTitle(std::string_view text) {
  constexpr size_t kLongest = 24;
  size_t characters = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
    // For example, é is the bytes 0xc3 0xa9; the second masks to 0x80 and is skipped, so it counts
    // as one character.
    if ((byte & 0xc0) != 0x80) ++characters;  // UTF-8: count the first byte of each character
  }
  // A title of spaces alone would leave the button looking blank, so one other character is
  // required.
  return characters >= 1 && characters <= kLongest && text.find_first_not_of(' ') != std::string_view::npos;
}

Reader title(std::string Settings::*field) {
  return checkedText(field, isTitle, "a one-line title of 1 to 24 characters");
}

// Scheme, host and port only: the update check finds its document at the root. The field gets
// the origin as the URL parser read it.
Reader origin(std::string Settings::*field) {
  return [field](const json& value, Settings& into) -> std::string {
    if (!value.is_string()) return "it is not a string";
    const engine::HttpsOrigin read = engine::readHttpsOrigin(value.get_ref<const std::string&>());
    // An empty refusal means the origin was accepted.
    if (!read.refusal.empty()) return read.refusal;
    into.*field = read.origin;
    return {};
  };
}

Reader seconds(float Settings::*field) {
  return [field](const json& value, Settings& into) -> std::string {
    constexpr double kLeast = 0.1, kMost = 60;
    if (!value.is_number()) return "it is not a number";
    const double given = value.get<double>();
    // Tested as a double, so exactly 0.1 is accepted before it is rounded to a float. The negated
    // form refuses a NaN too.
    if (!(given >= kLeast && given <= kMost)) return "it is not between 0.1 and 60 seconds";
    into.*field = static_cast<float>(given);
    return {};
  };
}

Reader packageName(std::string Settings::*field) {
  return checkedText(field, engine::Platform::isPackageName, "a Java package name such as com.studio.game");
}

// Why entry `number` (counted from 1) cannot be a promoted game, or "" when it can.
std::string readPromotion(const json& entry, int number, Promotion& game) {
  const std::string which = "entry " + std::to_string(number);
  if (!entry.is_object()) return which + " is not an object";
  // Pairs each key with the field it fills, so all four share one check. A second entry lacking
  // its icon gives: entry 2 has no text "icon". An empty title or description passes.
  for (auto [name, text] : {std::pair{"title", &game.title}, std::pair{"description", &game.description},
                            std::pair{"icon", &game.icon}, std::pair{"link", &game.link}}) {
    auto found = entry.find(name);
    if (found == entry.end() || !found->is_string()) return which + " has no text \"" + name + "\"";
    *text = found->get<std::string>();
  }
  // `game` is already filled when these checks refuse it; the caller drops it then.
  if (!isSpriteName(game.icon)) return which + "'s icon is not a sprite name (letters, digits, _ and -)";
  if (!isHttpsLink(game.link)) return which + "'s link is not an https link";
  return {};
}

Reader promotionList(std::vector<Promotion> Settings::*field) {
  return [field](const json& value, Settings& into) -> std::string {
    if (!value.is_array()) return "it is not a list";
    // An empty list is refused, so an overriding file cannot clear the promotions, only replace
    // them.
    if (value.empty()) return "it lists no games";
    // Grown one checked entry at a time: the list's length alone reserves nothing.
    std::vector<Promotion> games;
    // One bad entry refuses the whole list, and the first one found is the one reported.
    for (size_t i = 0; i < value.size(); ++i) {
      Promotion game;
      if (std::string refusal = readPromotion(value[i], static_cast<int>(i) + 1, game); !refusal.empty())
        return refusal;
      games.push_back(std::move(game));
    }
    // Replaces the earlier list rather than adding to it.
    into.*field = std::move(games);
    return {};
  };
}

}  // namespace

// A key must be spelled here as in the settings file. The table is walked, not the document, so a
// key without a line here is passed over without a log line.
const std::vector<SettingsMember>& settingsMembers() {
  // Built once, on the first call; the returned reference stays valid for the rest of the run.
  static const std::vector<SettingsMember> members = {
      {"storeLink", link(&Settings::storeLink)},
      {"packageId", packageName(&Settings::packageId)},
      {"facebookLink", link(&Settings::facebookLink)},
      {"instagramLink", link(&Settings::instagramLink)},
      {"youtubeLink", link(&Settings::youtubeLink)},
      {"promotions", promotionList(&Settings::promotions)},
      {"updateHost", origin(&Settings::updateHost)},
      {"updateConnectSeconds", seconds(&Settings::updateConnectSeconds)},
      {"updateTimeoutSeconds", seconds(&Settings::updateTimeoutSeconds)},
      {"moreGame1", link(&Settings::moreGame1)},
      {"moreGame2", link(&Settings::moreGame2)},
      {"moreGame3", link(&Settings::moreGame3)},
      {"moreGame4", link(&Settings::moreGame4)},
      {"moreGame5", link(&Settings::moreGame5)},
      {"moreGame6", link(&Settings::moreGame6)},
      {"moreGame7", link(&Settings::moreGame7)},
      {"moreGame8", link(&Settings::moreGame8)},
      {"moreGame1Title", title(&Settings::moreGame1Title)},
      {"moreGame2Title", title(&Settings::moreGame2Title)},
      {"moreGame3Title", title(&Settings::moreGame3Title)},
      {"moreGame4Title", title(&Settings::moreGame4Title)},
      {"moreGame5Title", title(&Settings::moreGame5Title)},
      {"moreGame6Title", title(&Settings::moreGame6Title)},
      {"moreGame7Title", title(&Settings::moreGame7Title)},
      {"moreGame8Title", title(&Settings::moreGame8Title)},
  };
  return members;
}
