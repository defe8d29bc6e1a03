/*
 * Checks a text in two stages, first its raw characters and then the parts parseUrl reads from it.
 * The first rule broken gives the refusal, with an empty origin. A text that passes is not
 * returned as it stands: the origin is put together again from the parsed host and port.
 */
#include "engine/net/HttpsOrigin.h"

#include <algorithm>
#include <charconv>

#include "engine/net/UrlParts.h"

namespace engine {
namespace {

constexpr size_t kLongestHost = 253;

HttpsOrigin refused(std::string why) { return {"", std::move(why)}; }

bool isHostName(const std::string& host) {
  // This holds for an empty host too, so the caller rules that out first.
  return std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
  });
}

// An IPv6 address in brackets, as the parser gives it.
bool isAddressLiteral(const std::string& host) {
  // Three characters are the two brackets and at least one between them. Only the characters are
  // checked here; whether they form an address is left to the parser.
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
  });
}

}  // namespace

HttpsOrigin readHttpsOrigin(std::string_view text) {
  if (text.empty()) return refused("it is empty");
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
  // refused here as control characters.
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
    return refused("it holds spaces or control characters");
  // The parser decodes %XX in a host, so the host it reads would not be the text's own.
  if (text.find('%') != std::string_view::npos) return refused("it holds a percent sign");
  const UrlParts url = parseUrl(std::string(text));
  if (!url.error.empty()) return refused("it is not an address (" + url.error + ")");
  if (url.scheme != "https") return refused("it is not an https address");
  if (url.user || url.password || url.options) return refused("it holds a user name or a password");
  const std::optional<std::string>& host = url.host;
  if (!host || host->empty()) return refused("it names no host");
  if (host->size() > kLongestHost) return refused("its host is longer than 253 characters");
  if (!isHostName(*host) && !isAddressLiteral(*host))
    return refused("its host is not a name of letters, digits, '-' and '.', nor an address");
  if (const std::optional<std::string>& path = url.path; path && *path != "/" && !path->empty())
    return refused("it has a path; only the host is given, such as https://example.com");
  if (url.query) return refused("it has a query");
  if (url.fragment) return refused("it has a fragment");
  std::string origin = "https://" + *host;
  if (const std::optional<std::string>& port = url.port) {
    int number = 0;
    const auto [end, failure] = std::from_chars(port->data(), port->data() + port->size(), number);
    // The whole port has to be read as a number: "80x" stops at the x and is refused, and a number
    // too large for an int comes back as a failure.
    if (failure != std::errc() || end != port->data() + port->size() || number < 1 || number > 65535)
      return refused("its port is not from 1 to 65535");
    origin += ":" + *port;
  }
  return {origin, ""};
}

}  // namespace engine
