#pragma once
// One JSON document read from text that came from outside the game (a settings file, the update
// host's answer). The text must be the document and nothing else: a NUL byte, which the JSON
// library would take for the end of the text, or anything after the document makes it invalid.
// Nothing the library throws leaves this function.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The document, or none with `why` (when given) saying in a few printable words why not.
std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string* why = nullptr);
