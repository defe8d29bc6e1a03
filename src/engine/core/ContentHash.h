#pragma once
// A quick 64-bit hash of bytes, for telling files apart and noticing damage; not for security.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

std::uint64_t contentHash(const void* bytes, std::size_t size, std::uint64_t seed = 0);
inline std::uint64_t contentHash(std::string_view text, std::uint64_t seed = 0) {
  return contentHash(text.data(), text.size(), seed);
}

}  // namespace engine
