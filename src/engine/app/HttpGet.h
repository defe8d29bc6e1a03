#pragma once
// HTTPS GET for game code: the request goes through the running application's client and is
// polled from the frame loop, so waiting for it never holds up a frame.
#include <string>

#include "engine/net/HttpLimits.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// Outside a running application, a request that failed at once.
HttpRequest httpGet(const std::string& url, const HttpLimits& limits = {});

}  // namespace engine
