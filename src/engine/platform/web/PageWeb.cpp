/*
 * Passes each call through an EM_JS function to the page's script, converting text and flags
 * between C++ and JavaScript on the way.
 */
#include <emscripten.h>

#include <cstdlib>

#include "engine/platform/web/Page.h"

namespace engine::web {
namespace {

EM_JS(void, jsShowMessage, (const char* text), { engineShowMessage(UTF8ToString(text)); });
EM_JS(void, jsShowClosed, (), { engineShowClosed(); });
EM_JS(void, jsSyncData, (), { engineSyncData(); });
EM_JS(int, jsStorageFails, (), { return engineStorageFault ? 1 : 0; });
EM_JS(char*, jsStorageFault, (), { return engineText(engineStorageFault); });
EM_JS(int, jsOpenElsewhere, (), { return engineOpenElsewhere ? 1 : 0; });
// Reads the count and sets it to zero in one call, so a press is reported once.
EM_JS(int, jsTakeBackPresses, (), {
  var presses = engineBackPresses;
  engineBackPresses = 0;
  return presses;
});

}  // namespace

void showMessage(const std::string& text) { jsShowMessage(text.c_str()); }
void showClosed() { jsShowClosed(); }
void syncDataFolder() { jsSyncData(); }
bool storageFails() { return jsStorageFails() != 0; }
std::string storageFault() { return takeText(jsStorageFault()); }
bool openElsewhere() { return jsOpenElsewhere() != 0; }
int takeBackPresses() { return jsTakeBackPresses(); }

// Takes over the buffer: it is copied, then freed, and the caller must not use it again. Null
// gives "", and free accepts null.
std::string takeText(char* text) {
  std::string copy = text ? text : "";
  std::free(text);
  return copy;
}

}  // namespace engine::web
