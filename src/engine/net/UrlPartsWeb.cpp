/*
 * Has the page's URL parser split the address and unpacks the single text it returns: either an
 * 'E' and the reason it failed, or the parts in a fixed order, separated by the character 0x1F.
 */
#include <emscripten.h>

#include <algorithm>
#include <string_view>

#include "engine/net/UrlParts.h"
#include "engine/platform/web/Page.h"

namespace engine {
namespace {

// The browser's URL parser (fetch.js).
EM_JS(char*, jsUrlParts, (const char* text), { return engineText(engineUrlParts(UTF8ToString(text))); });

}  // namespace

UrlParts parseUrl(const std::string& url) {
  const std::string text = web::takeText(jsUrlParts(url.c_str()));
  if (text.starts_with('E')) return unparsed(text.substr(1));
  UrlParts parts;
  // This order has to match the order in which the page's side writes the parts.
  std::optional<std::string>* fields[] = {&parts.scheme, &parts.user,  &parts.password, &parts.options, &parts.host,
                                          &parts.port,   &parts.path,  &parts.query,    &parts.fragment};
  size_t start = 0;
  for (std::optional<std::string>* field : fields) {
    const size_t end = std::min(text.find('\x1f', start), text.size());
    const std::string_view piece = std::string_view(text).substr(start, end - start);
    // The leading '1' marks a part that is present, so "1" alone is an empty part, not an absent
    // one.
    if (piece.starts_with('1')) *field = std::string(piece.substr(1));
    start = end + 1;
  }
  return parts;
}

}  // namespace engine
