#pragma once
// HTTPS GET for game code: the request goes through the running application's client and is
// polled from the frame loop, so waiting for it never holds up a frame.
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{10000};
  std::size_t maxBodyBytes = 64 * 1024;  // a longer body is a failure
};

// Outside a running application, a request that failed at once.
HttpRequest httpGet(const std::string& url, const HttpLimits& limits = {});

}  // namespace engine
