#pragma once
// A URL split into its parts by the parser the requests themselves use: libcurl's on the
// desktop, the browser's own in the web build. So a host that is checked is the host a request
// would reach.
#include <optional>
#include <string>
#include <utility>

namespace engine {

struct UrlParts {
  std::string error;  // why the text is no URL at all; empty when it parsed
  std::optional<std::string> scheme, user, password, options, host, port, path, query, fragment;
};

UrlParts parseUrl(const std::string& url);

// The parts of a text that is no URL: none, and why.
inline UrlParts unparsed(std::string error) {
  UrlParts parts;
  parts.error = std::move(error);
  return parts;
}

}  // namespace engine
