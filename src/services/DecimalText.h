#pragma once
// Version numbers as text: the app's version string read as a decimal number, and a published
// version written back in its shortest form.
#include <optional>
#include <string>
#include <string_view>

// The whole text as a decimal number ("1.0", "2", "1.25"); none for "1.0.0", "", "v1" and the like.
std::optional<float> readDecimal(std::string_view text);
// The shortest decimal that reads back as `value`, never with an exponent: 2 -> "2", 1.1 -> "1.1".
std::string shortestDecimal(float value);
