#pragma once
// The bounds every HTTPS request is held to.
#include <chrono>
#include <cstddef>

namespace engine {

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{10000};
  std::size_t maxBodyBytes = 64 * 1024;  // a longer body is a failure
};

}  // namespace engine
