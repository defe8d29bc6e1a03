/*
 * Splits a URL with libcurl's URL parser and copies each part out into strings of its own, so the
 * result does not depend on the parser's handle, which is freed on return.
 */
#include "engine/net/UrlParts.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

struct UrlHandleDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

// One part of the parsed URL, or none when the URL has no such part.
std::optional<std::string> part(CURLU* url, CURLUPart which) {
  char* value = nullptr;
  if (curl_url_get(url, which, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
  // libcurl allocates the value for the caller, so it is copied first and then given back with
  // curl_free.
  std::string text(value);
  curl_free(value);
  return text;
}

}  // namespace

UrlParts parseUrl(const std::string& url) {
  UrlHandle handle(curl_url());
  if (!handle) return unparsed("the address parser could not start");
  // With no flags set, a text without a scheme is an error; no scheme is guessed for it.
  if (const CURLUcode code = curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK)
    return unparsed(curl_url_strerror(code));
  CURLU* parsed = handle.get();
  // The order here has to follow the order of the fields in UrlParts, since they are filled by
  // position.
  return {"",
          part(parsed, CURLUPART_SCHEME),
          part(parsed, CURLUPART_USER),
          part(parsed, CURLUPART_PASSWORD),
          part(parsed, CURLUPART_OPTIONS),
          part(parsed, CURLUPART_HOST),
          part(parsed, CURLUPART_PORT),
          part(parsed, CURLUPART_PATH),
          part(parsed, CURLUPART_QUERY),
          part(parsed, CURLUPART_FRAGMENT)};
}

}  // namespace engine
