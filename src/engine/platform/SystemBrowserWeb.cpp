#include <emscripten.h>

#include "engine/platform/SystemBrowser.h"

namespace engine {
namespace {

// With noopener, window.open answers null whether or not the tab opened.
EM_JS(void, jsOpenTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

}  // namespace

bool showInBrowser(const std::string& url, std::string&) {
  jsOpenTab(url.c_str());
  return true;
}

}  // namespace engine
