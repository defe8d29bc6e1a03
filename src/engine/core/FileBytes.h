#pragma once
// A whole file read into memory in one go: its size first, then one read into a string of that
// size (a stream copies it twice, through its buffer and a string stream).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes; none when it cannot be opened or read whole.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// Reads `size` bytes at an open file's position into `into`; false when it holds fewer.
bool readAll(int descriptor, void* into, std::size_t size);

}  // namespace engine
