/*
 * Loads one JSON document and hands out its values after checking their kind and range. The
 * constructor reads and parses the file; callers then start at root(), step into objects with
 * member() and convert what they find with integer(), number() or text(). Each of these reports a
 * refusal through fail(), which keeps only the first one in fault_, so a caller may read on after
 * a fault and ask ok() at the end.
 */
#include "services/ContentFile.h"

#include "engine/core/FileBytes.h"
#include "engine/core/Printable.h"
#include "services/JsonText.h"

namespace {

using Kind = nlohmann::json::value_t;

std::string kindName(Kind kind) {
  switch (kind) {
    case Kind::object: return "an object";
    case Kind::array: return "a list";
    case Kind::string: return "a text";
    case Kind::boolean: return "true or false";
    case Kind::number_integer:
    case Kind::number_unsigned: return "a whole number";
    case Kind::number_float: return "a number with a fraction";
    case Kind::null: return "null";
    default: return "something else";
  }
}

// The JSON library stores 5 as unsigned and -5 as signed, so a whole number is asked for by
// is_number_integer(), which accepts both. The other kinds must match exactly: 2 is not a
// number_float here.
bool isKind(const nlohmann::json& value, Kind kind) {
  if (kind == Kind::number_integer) return value.is_number_integer();
  return value.type() == kind;
}

}  // namespace

ContentFile::ContentFile(const std::filesystem::path& assets, const std::string& relative)
    : file_((assets / relative).string()) {
  const std::optional<std::string> text = engine::readFileBytes(assets / relative);
  if (!text) {
    // root_ stays null on this path and the next, so a later member() on it returns null and its
    // own fault is dropped.
    fail("the file", "it cannot be read");
    return;
  }
  std::string why;
  std::optional<nlohmann::json> document = parseJsonText(*text, &why);
  if (!document) {
    fail("the file", why);
    return;
  }
  root_ = std::move(*document);
}

void ContentFile::fail(const std::string& entry, const std::string& problem) {
  // A non-empty fault_ is also the failed state that ok() tests. Later faults are dropped because
  // they often follow from the first.
  if (fault_.empty()) fault_ = engine::printable(file_ + ": " + entry + ": " + problem);
}

const nlohmann::json* ContentFile::member(const nlohmann::json& object, const std::string& entry,
                                          const std::string& key, Kind kind) {
  // With entry "stage 3" and key "speed" the fault names stage 3 "speed"; an empty entry means the
  // top of the document and leaves just "speed" in quotes.
  const std::string named = entry.empty() ? "\"" + key + "\"" : entry + " \"" + key + "\"";
  if (!object.is_object()) {
    fail(entry.empty() ? "the file" : entry, "it is " + kindName(object.type()) + ", not an object");
    return nullptr;
  }
  auto found = object.find(key);
  if (found == object.end()) {
    fail(named, "it is missing");
    return nullptr;
  }
  if (!isKind(*found, kind)) {
    fail(named, "it is " + kindName(found->type()) + ", not " + kindName(kind));
    return nullptr;
  }
  // Points into `object`, so it is valid only while that document lives unchanged.
  return &*found;
}

std::optional<int> ContentFile::integer(const nlohmann::json& value, const std::string& entry, int low, int high) {
  if (!value.is_number_integer()) {
    fail(entry, "it is " + kindName(value.type()) + ", not a whole number");
    return std::nullopt;
  }
  // A number past the largest signed one is read unsigned, and is out of range either way.
  const bool inRange = value.is_number_unsigned()
                           ? value.get<unsigned long long>() <= static_cast<unsigned long long>(high) &&
                                 static_cast<long long>(value.get<unsigned long long>()) >= low
                           : value.get<long long>() >= low && value.get<long long>() <= high;
  if (!inRange) {
    fail(entry, value.dump() + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    return std::nullopt;
  }
  // The value lies between two ints by now, so the cast loses nothing.
  return static_cast<int>(value.get<long long>());
}

std::optional<float> ContentFile::number(const nlohmann::json& value, const std::string& entry, float low,
                                          float high) {
  if (!value.is_number()) {
    fail(entry, "it is " + kindName(value.type()) + ", not a number");
    return std::nullopt;
  }
  const double number = value.get<double>();
  // Compared as a double, before the narrowing below, so the cast never meets a value beyond a
  // float's range. The negated form also refuses a NaN.
  if (!(number >= low && number <= high)) {
    // Limits written by the JSON library stay short: 0.5 gives 0.5, where std::to_string would
    // give 0.500000.
    fail(entry, value.dump() + " is outside " + nlohmann::json(low).dump() + " to " + nlohmann::json(high).dump());
    return std::nullopt;
  }
  return static_cast<float>(number);
}

std::optional<std::string> ContentFile::text(const nlohmann::json& value, const std::string& entry) {
  if (!value.is_string()) {
    fail(entry, "it is " + kindName(value.type()) + ", not a text");
    return std::nullopt;
  }
  std::string result = value.get<std::string>();
  if (result.empty()) {
    fail(entry, "it is empty");
    return std::nullopt;
  }
  return result;
}
