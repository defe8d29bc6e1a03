// Draws every panel of the panel tour offscreen and saves each as a PNG:
//   tarvelo_screenshots FOLDER [LANGUAGE_CODE...]   (default: en ja)
// Files are named after the panel and the language, such as FOLDER/continue-ja.png.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../panels/PanelTour.h"
#include "engine/ui/CanvasDrawing.h"
#include "support/OffscreenRenderer.h"

namespace {

// The index returned is the position in tour::kLanguageCodes, which main uses both to start the
// session and to name the picture. The comparison is exact, and -1 stands for a code that is not
// in the list.
int languageOf(const std::string& code) {
  for (int language = 0; language < tour::kLanguages; ++language)
    if (code == tour::kLanguageCodes[language]) return language;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER [LANGUAGE_CODE...] (en fr ru es ja id; default: en ja)\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::vector<int> languages;
  // All codes are checked before the folder is made or a panel drawn, so a mistyped one ends the
  // run with status 2 and leaves no half-finished set of pictures.
  for (int i = 2; i < argc; ++i) {
    int language = languageOf(argv[i]);
    if (language < 0) {
      std::fprintf(stderr, "%s: no language with the code \"%s\" (use en fr ru es ja id)\n", argv[0], argv[i]);
      return 2;
    }
    languages.push_back(language);
  }
  // These are indexes, not codes: in the order of the usage text, en is 0 and ja is 4.
  if (languages.empty()) languages = {0, 4};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "%s: cannot make the folder %s: %s\n", argv[0], folder.c_str(), error.message().c_str());
    return 1;
  }

  testing_support::OffscreenRenderer screen(540, 960);
  screen.renderer().setOverlay(engine::ui::drawCanvas);
  int failures = 0;
  for (const tour::Panel& panel : tour::panelTour())
    for (int language : languages) {
      // Each picture gets a session of its own, so a panel opened for one cannot show up in the
      // next.
      PlaySession game;
      tour::startAs(game, language);
      panel.open(game);
      std::string file = (folder / (panel.name + "-" + tour::kLanguageCodes[language] + ".png")).string();
      if (screen.renderer().saveScreenshot(game.scene(), file)) {
        std::printf("%s\n", file.c_str());
      } else {
        // A failed save does not end the run; the remaining pictures are still tried, and the
        // count turns the exit status into 1.
        std::fprintf(stderr, "%s: %s was not saved\n", argv[0], file.c_str());
        ++failures;
      }
    }
  return failures ? 1 : 0;
}
