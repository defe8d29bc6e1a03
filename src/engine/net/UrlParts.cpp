#include "engine/net/UrlParts.h"

#include <memory>

#include "engine/net/CurlLibrary.h"

namespace engine {
namespace {

struct UrlHandleDeleter {
  const CurlLibrary* curl;
  void operator()(CURLU* url) const { curl->url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

// One part of the parsed URL, or none when the URL has no such part.
std::optional<std::string> part(const CurlLibrary& curl, CURLU* url, CURLUPart which) {
  char* value = nullptr;
  if (curl.url_get(url, which, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
  std::string text(value);
  curl.free(value);
  return text;
}

}  // namespace

UrlParts parseUrl(const std::string& url) {
  std::string error;
  const CurlLibrary* curl = curlLibrary(error);
  if (!curl) {
    UrlParts parts = unparsed(error);
    parts.noParser = true;
    return parts;
  }
  UrlHandle handle(curl->url(), {curl});
  if (!handle) return unparsed("the address parser could not start");
  if (const CURLUcode code = curl->url_set(handle.get(), CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK)
    return unparsed(curl->url_strerror(code));
  CURLU* parsed = handle.get();
  return {"",
          false,
          part(*curl, parsed, CURLUPART_SCHEME),
          part(*curl, parsed, CURLUPART_USER),
          part(*curl, parsed, CURLUPART_PASSWORD),
          part(*curl, parsed, CURLUPART_OPTIONS),
          part(*curl, parsed, CURLUPART_HOST),
          part(*curl, parsed, CURLUPART_PORT),
          part(*curl, parsed, CURLUPART_PATH),
          part(*curl, parsed, CURLUPART_QUERY),
          part(*curl, parsed, CURLUPART_FRAGMENT)};
}

}  // namespace engine
