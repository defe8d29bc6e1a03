#pragma once
// Whether a URL names this machine: localhost, 127.0.0.0/8 or ::1. Headless runs send requests
// nowhere else.
#include <string>

namespace engine {

bool namesThisMachine(const std::string& url);

}  // namespace engine
