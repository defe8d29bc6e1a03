#include "engine/platform/android/AndroidBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/android/StandIns.h"

namespace engine::android {
namespace {

std::vector<BridgeCall> recorded;
// Raised before use in makeObject, so the first object is #1 and 0 stays free to mark constructors
// and statics.
int lastNumber = 0;
// Made at the first currentActivity and handed out again after that, until clearCalls drops it.
ObjectRef activity;
// A headless run that goes on for hours must not grow without end; later calls are not kept.
constexpr size_t kKeptCalls = 10000;

// A string as a Java literal, so that a recorded call, and the error line quoting it, stays on
// one line and reads back unambiguously.
std::string quoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string literal = "\"";
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test; as
    // unsigned they pass through unchanged, which keeps UTF-8 text whole.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (c == '\n') {
      literal += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      literal += "\\u00";
      literal += kHex[byte >> 4];
      literal += kHex[byte & 0x0f];
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

std::string describe(const Argument& argument) {
  if (const auto* text = std::get_if<std::string>(&argument)) return quoted(*text);
  const ObjectRef& object = std::get<ObjectRef>(argument);
  return object ? object->label() : "null";
}

BridgeCall callOf(std::string_view className, int object, std::string_view method, const Arguments& arguments) {
  BridgeCall call{std::string(className), object, std::string(method), {}, {}};
  for (const Argument& argument : arguments) call.arguments.push_back(describe(argument));
  return call;
}

// An empty problem means success. The error is logged before the size check, so a failing call
// still gives its line once the list is full.
void finish(BridgeCall call, const std::string& problem) {
  if (!problem.empty()) Log::error("android bridge: " + printable(call.text()) + ": " + printable(problem));
  if (recorded.size() < kKeptCalls) recorded.push_back(std::move(call));
}

// For functions that answer with an object: closes the record and gives the null to return in one
// step.
ObjectRef refuse(BridgeCall call, const std::string& problem) {
  finish(std::move(call), problem);
  return nullptr;
}

constexpr const char* kNoClass = "there is no such class here";
constexpr const char* kNoMethod = "the class has no such method here";

}  // namespace

bool usesDesktopStandIns() { return true; }

std::string AndroidObject::label() const { return className_ + "#" + std::to_string(number_); }

void AndroidObject::call(std::string_view method, const std::vector<Argument>& arguments) {
  BridgeCall call = callOf(className_, number_, method, arguments);
  const StandIn* standIn = standInFor(className_);
  if (!standIn) return finish(std::move(call), kNoClass);
  auto found = standIn->methods.find(method);
  if (found == standIn->methods.end()) return finish(std::move(call), kNoMethod);
  finish(std::move(call), found->second(*this, arguments));
}

std::string AndroidObject::stringField(std::string_view name) const {
  auto field = fields_.find(name);
  // A field of the other kind reads as unset, because get_if answers null where std::get would
  // throw.
  const std::string* text = field == fields_.end() ? nullptr : std::get_if<std::string>(&field->second);
  return text ? *text : std::string();
}

ObjectRef AndroidObject::objectField(std::string_view name) const {
  auto field = fields_.find(name);
  const ObjectRef* object = field == fields_.end() ? nullptr : std::get_if<ObjectRef>(&field->second);
  return object ? *object : nullptr;
}

ObjectRef newObject(std::string_view className, const std::vector<Argument>& arguments) {
  BridgeCall call = callOf(className, 0, "<init>", arguments);
  const StandIn* standIn = standInFor(className);
  if (!standIn) return refuse(std::move(call), kNoClass);
  if (!standIn->construct) return refuse(std::move(call), "the class cannot be made here");
  // The object takes its number before the constructor has checked the arguments, so a refused one
  // uses a number up: if #1 is refused, the next object is #2.
  ObjectRef object = makeObject(className);
  std::string problem = standIn->construct(*object, arguments);
  if (!problem.empty()) return refuse(std::move(call), problem);
  call.result = object->label();
  finish(std::move(call), {});
  return object;
}

std::string getStatic(std::string_view className, std::string_view field) {
  BridgeCall call = callOf(className, 0, "getStatic", {std::string(field)});
  const StandIn* standIn = standInFor(className);
  if (!standIn) {
    finish(std::move(call), kNoClass);
    return {};
  }
  auto found = standIn->staticStrings.find(field);
  if (found == standIn->staticStrings.end()) {
    finish(std::move(call), "the class has no such field here");
    return {};
  }
  // The value goes through describe as a string, so it is recorded in quotes, while objects are
  // recorded as bare labels.
  call.result = describe(found->second);
  finish(std::move(call), {});
  return found->second;
}

ObjectRef callStatic(std::string_view className, std::string_view method, const std::vector<Argument>& arguments) {
  BridgeCall call = callOf(className, 0, method, arguments);
  const StandIn* standIn = standInFor(className);
  if (!standIn) return refuse(std::move(call), kNoClass);
  auto found = standIn->staticMethods.find(method);
  if (found == standIn->staticMethods.end()) return refuse(std::move(call), kNoMethod);
  ObjectRef result;
  std::string problem = found->second(arguments, result);
  // A problem outranks an object the method may have put in result: the caller gets null and the
  // record shows no result.
  if (!problem.empty()) return refuse(std::move(call), problem);
  if (result) call.result = result->label();
  finish(std::move(call), {});
  return result;
}

ObjectRef currentActivity() {
  // The activity takes its number at the first request, so the numbers in a recorded sequence
  // depend on whether it is asked for before or after other objects are made.
  if (!activity) activity = makeObject(kActivityClass);
  BridgeCall call = callOf(kActivityClass, 0, "currentActivity", {});
  call.result = activity->label();
  finish(std::move(call), {});
  return activity;
}

// Number 0 is left out of the line, and the arrow appears only with a result: reading a static
// gives android.content.Intent.getStatic("ACTION_SEND") -> "android.intent.action.SEND".
std::string BridgeCall::text() const {
  std::string line = className + (object ? "#" + std::to_string(object) : "") + "." + method + "(";
  for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + arguments[i];
  line += ")";
  return result.empty() ? line : line + " -> " + result;
}

// This is the live list, not a copy: later calls add to it and clearCalls empties it.
const std::vector<BridgeCall>& calls() { return recorded; }

void clearCalls() {
  recorded.clear();
  lastNumber = 0;
  // The activity has to go along with the counter: if kept, it would carry an old number that a
  // new object could be given as well. Objects the caller still holds keep their old numbers.
  activity.reset();
}

ObjectRef makeObject(std::string_view className) {
  return std::make_shared<AndroidObject>(std::string(className), ++lastNumber);
}

}  // namespace engine::android
