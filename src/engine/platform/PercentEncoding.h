#pragma once
// Text made safe for any part of a link (RFC 3986): every byte except letters, digits and
// "-._~" becomes %XX, so UTF-8 text travels byte by byte.
#include <string>
#include <string_view>

namespace engine {

std::string percentEncode(std::string_view text);

}  // namespace engine
