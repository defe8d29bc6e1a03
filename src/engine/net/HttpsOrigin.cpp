#include "engine/net/HttpsOrigin.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace engine {
namespace {

constexpr size_t kLongestHost = 253;

struct UrlHandleDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

// One part of the parsed URL, or none when the URL has no such part.
std::optional<std::string> part(CURLU* url, CURLUPart which) {
  char* value = nullptr;
  if (curl_url_get(url, which, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
  std::string text(value);
  curl_free(value);
  return text;
}

HttpsOrigin refused(std::string why) { return {"", std::move(why)}; }

bool isHostName(const std::string& host) {
  return std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
  });
}

// An IPv6 address in brackets, as the parser gives it.
bool isAddressLiteral(const std::string& host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
  });
}

}  // namespace

HttpsOrigin readHttpsOrigin(std::string_view text) {
  if (text.empty()) return refused("it is empty");
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
    return refused("it holds spaces or control characters");
  // The parser decodes %XX in a host, so the host it reads would not be the text's own.
  if (text.find('%') != std::string_view::npos) return refused("it holds a percent sign");
  UrlHandle url(curl_url());
  if (!url) return refused("the address parser could not start");
  const std::string whole(text);
  if (const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, whole.c_str(), 0); code != CURLUE_OK)
    return refused(std::string("it is not an address (") + curl_url_strerror(code) + ")");
  if (part(url.get(), CURLUPART_SCHEME) != "https") return refused("it is not an https address");
  if (part(url.get(), CURLUPART_USER) || part(url.get(), CURLUPART_PASSWORD) || part(url.get(), CURLUPART_OPTIONS))
    return refused("it holds a user name or a password");
  const std::optional<std::string> host = part(url.get(), CURLUPART_HOST);
  if (!host || host->empty()) return refused("it names no host");
  if (host->size() > kLongestHost) return refused("its host is longer than 253 characters");
  if (!isHostName(*host) && !isAddressLiteral(*host))
    return refused("its host is not a name of letters, digits, '-' and '.', nor an address");
  if (const std::optional<std::string> path = part(url.get(), CURLUPART_PATH); path && *path != "/" && !path->empty())
    return refused("it has a path; only the host is given, such as https://example.com");
  if (part(url.get(), CURLUPART_QUERY)) return refused("it has a query");
  if (part(url.get(), CURLUPART_FRAGMENT)) return refused("it has a fragment");
  std::string origin = "https://" + *host;
  if (const std::optional<std::string> port = part(url.get(), CURLUPART_PORT)) {
    int number = 0;
    const auto [end, failure] = std::from_chars(port->data(), port->data() + port->size(), number);
    if (failure != std::errc() || end != port->data() + port->size() || number < 1 || number > 65535)
      return refused("its port is not from 1 to 65535");
    origin += ":" + *port;
  }
  return {origin, ""};
}

}  // namespace engine
