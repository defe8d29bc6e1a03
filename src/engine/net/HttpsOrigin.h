#pragma once
// Whether a text names an https origin (scheme, host and port, nothing else), read by libcurl's
// own URL parser so that what is checked is what a request would reach.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpsOrigin {
  std::string origin;   // "https://host" or "https://host:port", as the parser read it
  std::string refusal;  // why the text is no such origin; empty when it is one
};

// https only; a host of 1 to 253 characters; no user, password or login options; no path but
// "/"; no query or fragment; a port from 1 to 65535 when one is given.
HttpsOrigin readHttpsOrigin(std::string_view text);

}  // namespace engine
