/*
 * Tells whether a URL's host is loopback; a URL that does not parse, or has no host, does not
 * count as this machine.
 */
#include "engine/net/LoopbackHost.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

#include "engine/net/UrlParts.h"

namespace engine {
namespace {

bool isLoopback(std::string host) {
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

bool namesThisMachine(const std::string& url) {
  const UrlParts parts = parseUrl(url);
  return parts.error.empty() && parts.host && isLoopback(*parts.host);
}

}  // namespace engine
