/*
 * Checks a link before anything acts on it, then records it or passes it to the system browser.
 * `refusal` gives the reason as text, with empty meaning allowed, and `open` logs that reason and
 * stops. `Platform::openLink` takes the same path with the narrower `Browse` use. A recorded link
 * counts as opened, so headless callers see true.
 */
#include "engine/platform/Links.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/PlatformRecording.h"
#include "engine/platform/SystemBrowser.h"

namespace engine {
namespace {

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The scheme in lower case, or empty when the link has none (a relative link).
std::string schemeOf(std::string_view url) {
  const size_t colon = url.find(':');
  // The first character must be a letter, so ":80" and "1a:b" have no scheme and are refused as
  // relative links are.
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    const auto byte = static_cast<unsigned char>(c);
    if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.') return {};
    scheme += static_cast<char>(std::tolower(byte));
  }
  return scheme;
}

// Why the link may not be opened, or empty when it may.
std::string refusal(std::string_view url, Links::Use use) {
  if (url.empty()) return "it is empty";
  if (std::any_of(url.begin(), url.end(), [](char c) { return isControl(c) || c == ' '; }))
    return "it holds spaces or control characters";
  const std::string scheme = schemeOf(url);
  if (scheme.empty()) return "it is not a full link with a scheme";
  if (scheme == "http" || scheme == "https") {
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (!rest.starts_with("//") || rest.size() == 2 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
      return "it names no host";
    return {};
  }
  if (scheme == "mailto" && use == Links::Use::Share) return {};
  return "only http and https links are opened";
}

}  // namespace

bool Links::open(std::string_view url, Use use) {
  const std::string reason = refusal(url, use);
  if (!reason.empty()) {
    Log::error("the link \"" + printable(url) + "\" was refused: " + reason);
    return false;
  }
  if (!PlatformRecording::actsForReal()) {
    PlatformRecording::recordLink(url);
    return true;
  }
  if (std::string error; !showInBrowser(std::string(url), error)) {
    Log::error("the link \"" + printable(url) + "\" could not be opened (" + error + ")");
    return false;
  }
  return true;
}

bool Platform::openLink(std::string_view url) { return Links::open(url, Links::Use::Browse); }

}  // namespace engine
