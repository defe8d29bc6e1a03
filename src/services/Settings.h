#pragma once
// The game's settings: the links it opens and the app's identity. The defaults ship in
// assets/settings.json; the player's file and then the file given with --settings override them
// member by member. A new member is a field here and one line in settingsMembers().
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One game shown by the promotion panel.
struct Promotion {
  std::string title;
  std::string description;  // one line
  std::string icon;         // sprite name
  std::string link;

  bool operator==(const Promotion&) const = default;
};

struct Settings {
  std::string storeLink;  // the app's store page
  std::string packageId;  // the app's package identifier, such as com.example.tarvelo
  std::string facebookLink;   // the game's Facebook page, first reward of the earn-apples panel
  std::string instagramLink;  // the game's Instagram account
  std::string youtubeLink;    // the game's YouTube channel
  std::vector<Promotion> promotions;
  std::string updateHost;  // an https origin; the update check reads /Update_Available.json there
  float updateConnectSeconds = 5;   // the update check's time to connect
  float updateTimeoutSeconds = 10;  // and its time in all
  // The pages of the more-games panel's eight games, and the title shown on each one's button.
  std::string moreGame1;
  std::string moreGame2;
  std::string moreGame3;
  std::string moreGame4;
  std::string moreGame5;
  std::string moreGame6;
  std::string moreGame7;
  std::string moreGame8;
  std::string moreGame1Title;
  std::string moreGame2Title;
  std::string moreGame3Title;
  std::string moreGame4Title;
  std::string moreGame5Title;
  std::string moreGame6Title;
  std::string moreGame7Title;
  std::string moreGame8Title;

  bool operator==(const Settings&) const = default;

  // The settings of this run, as loadRunSettings() left them.
  static const Settings& current();
};

// Reads the defaults, then lays each file that is given over them. A missing override file is
// skipped without a word; a broken file or member gets one log line naming both and changes
// nothing: a file that is not one JSON object is left out whole, a member that is not what it
// should be is left out alone.
Settings loadSettings(const std::filesystem::path& defaultsFile, const std::optional<std::filesystem::path>& userFile,
                      const std::optional<std::filesystem::path>& explicitFile);

// Lays the members of one file's text over `settings`, as loadSettings does for each file; `name`
// is how its log lines name the file.
void layOverDocument(Settings& settings, std::string_view text, const std::string& name);

// $XDG_CONFIG_HOME/tarvelo/settings.json, or $HOME/.config/tarvelo/settings.json when
// XDG_CONFIG_HOME is unset, empty or relative; none when HOME names no absolute folder either.
std::optional<std::filesystem::path> userSettingsFile();

// Loads this run's settings from the assets folder, the player's file and --settings, and hands
// the package identifier to the platform. Outside a running application only the defaults count.
void loadRunSettings();
