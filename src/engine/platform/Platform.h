#pragma once
// What the game asks of the device it runs on: open a web link, vibrate, quit, the app's version
// and package, its assets folder, the clipboard. Headless runs, and code running outside any
// application, record links and vibrations instead of acting, so tests can read what would have
// happened.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Platform {

// Opens an http or https link in the browser. Anything else is refused with one error line
// naming it, so that text from outside can never start a program or read a file.
bool openLink(std::string_view url);
// Rumbles the device for 1 to 5000 ms where it has a vibrator; a debug line where it has none.
void vibrate(int milliseconds);
// Asks the running application to end after this frame.
void quit();

// What the running application tells this layer as it starts: whether the run acts on the
// device (a windowed run) or records, and how to end it. Without one, the platform records and
// quit() only warns.
struct Host {
  bool actsForReal = false;
  std::function<void()> quit;
};
// The application passes its own host, or null when it ends; returns the host before it.
const Host* setHost(const Host* host);

// The game's version and package identifier, as its definition names them; each run of the game
// sets them as it starts, and the package identifier may then be changed by a setting. Empty
// before any game ran.
const std::string& version();
void setVersion(std::string version);
const std::string& packageId();
// Java's rule for package names, which Android uses for app identifiers: two or more parts, each
// a letter followed by letters, digits or underscores ("com.studio.game").
bool isPackageName(std::string_view id);
// False, with one error line, unless it is a Java package name.
bool setPackageId(std::string_view id);

// The folder this run reads the game's assets from, found as the application starts (see
// AssetsFolder.h); empty before any run has found one.
const std::filesystem::path& assetsFolder();
void setAssetsFolder(std::filesystem::path folder);

// The system clipboard in a windowed run; in a headless run a text kept in memory.
void setClipboard(std::string_view text);
std::string clipboard();

struct Records {
  std::vector<std::string> links;
  std::vector<int> vibrations;  // milliseconds
};
const Records& records();
// Forgets the records and the Android bridge's calls; every run starts with none.
void clearRecords();

}  // namespace engine::Platform
