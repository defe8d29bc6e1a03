#pragma once
// The fuzz targets, one reader of outside input each. Each takes one input and checks what the
// reader left behind (FuzzChecks.h); fuzz/entry.cpp makes a libFuzzer program of one of them.
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The text of a settings file.
int settingsReader(const std::uint8_t* data, std::size_t size);
// The body of the update host's answer.
int updateAnswer(const std::uint8_t* data, std::size_t size);
// The bytes of the preference store's file.
int storeValues(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
