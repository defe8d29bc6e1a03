/*
 * Parses text as one JSON document and turns the failures it catches into a short reason for the
 * caller.
 */
#include "services/JsonText.h"

#include "engine/core/Printable.h"

std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string* why) {
  auto refuse = [why](std::string reason) -> std::optional<nlohmann::json> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // The index counts from 0 and the message from 1, so a leading NUL is reported at byte 1.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
    return refuse("it is not valid JSON (a NUL byte at byte " + std::to_string(nul + 1) + ")");
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    return refuse("it is not valid JSON (at byte " + std::to_string(error.byte) + ")");
  } catch (const nlohmann::json::out_of_range&) {
    return refuse("it holds a number too large to read");
  } catch (const nlohmann::json::exception& error) {
    // Must follow the two handlers above: their types derive from this one, which would catch them
    // first.
    return refuse(std::string("it cannot be read as JSON (") + engine::printable(error.what()) + ")");
  } catch (const std::bad_alloc&) {
    return refuse("it is too large to read");
  }
}
