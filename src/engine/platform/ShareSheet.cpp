/*
 * Puts the shared text on the clipboard, then opens a mailto link that carries the same text as
 * its body.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/platform/Links.h"
#include "engine/platform/PercentEncoding.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

std::string mailLink(const std::string& subject, const std::string& body) {
  std::string link = "mailto:?";
  // An empty subject is left out, so the link then starts with mailto:?body= directly.
  if (!subject.empty()) link += "subject=" + percentEncode(subject) + "&";
  return link + "body=" + percentEncode(body);
}

}  // namespace

void shareText(const std::string& subject, const std::string& text) {
  Platform::setClipboard(text);
  Links::open(mailLink(subject, text), Links::Use::Share);
}

bool shareLandsOnClipboard() { return true; }

}  // namespace engine
