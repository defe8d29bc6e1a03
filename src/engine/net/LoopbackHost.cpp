#include "engine/net/LoopbackHost.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>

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
  // libcurl's own parser, so the host checked is the host it would connect to.
  CURLU* parsed = curl_url();
  if (!parsed) return false;
  char* host = nullptr;
  const bool local = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                     curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && isLoopback(host);
  curl_free(host);
  curl_url_cleanup(parsed);
  return local;
}

}  // namespace engine
