/*
 * Plays the two Android classes a share needs, Intent and Activity, through tables of functions
 * built once. The Intent functions check their arguments and store them as fields on the object;
 * startActivity reads those fields back, unwraps a chooser and passes the subject and text to
 * shareText. The action and the text must therefore be set before startActivity is called.
 */
#include "engine/platform/android/StandIns.h"

#include "engine/platform/ShareSheet.h"

namespace engine::android {
namespace {

constexpr std::string_view kIntentClass = "android.content.Intent";
constexpr const char* kActionSend = "android.intent.action.SEND";
constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
// What getStatic gives out for EXTRA_SUBJECT is also the key startActivity looks up, so both sides
// must use the same constant.
constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
constexpr const char* kExtraText = "android.intent.extra.TEXT";
constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
constexpr const char* kExtraIntent = "android.intent.extra.INTENT";

// Null for an index past the end as well as for an object, so callers can fetch first and check
// the argument count afterwards.
const std::string* textAt(const Arguments& arguments, size_t index) {
  return index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
}

// Null unless the argument exists, is an object, is not a null reference and is of the Intent
// class.
ObjectRef intentAt(const Arguments& arguments, size_t index) {
  const ObjectRef* object = index < arguments.size() ? std::get_if<ObjectRef>(&arguments[index]) : nullptr;
  return object && *object && (*object)->className() == kIntentClass ? *object : nullptr;
}

StandIn::Method setterOf(std::string field) {
  // The field name is captured by value, since the returned function lives on in the table after
  // the parameter is gone.
  return [field](AndroidObject& self, const Arguments& arguments) -> std::string {
    const std::string* value = textAt(arguments, 0);
    if (arguments.size() != 1 || !value) return "it takes one String";
    self.setField(field, *value);
    return {};
  };
}

std::string constructIntent(AndroidObject& intent, const Arguments& arguments) {
  // An Intent made without arguments has no action yet; startActivity would read it as "" and
  // refuse it until setAction is called.
  if (arguments.empty()) return {};
  const std::string* action = textAt(arguments, 0);
  if (arguments.size() != 1 || !action) return "it takes nothing or an action";
  intent.setField("action", *action);
  return {};
}

std::string putExtra(AndroidObject& intent, const Arguments& arguments) {
  const std::string* key = textAt(arguments, 0);
  if (arguments.size() != 2 || !key) return "it takes a key and a value";
  // A string makes get_if answer null, which ends the test, so only a null object is refused and
  // an empty string is stored.
  if (const auto* object = std::get_if<ObjectRef>(&arguments[1]); object && !*object) return "its value is null";
  // A second putExtra with the same key replaces the first value.
  intent.setField(*key, arguments[1]);
  return {};
}

std::string createChooser(const Arguments& arguments, ObjectRef& chooser) {
  ObjectRef target = intentAt(arguments, 0);
  const std::string* title = textAt(arguments, 1);
  if (arguments.size() != 2 || !target || !title) return "it takes an Intent and a title";
  // makeObject leaves no constructor call in the record, but the chooser still takes a number:
  // made right after Intent#1, it is Intent#2.
  chooser = makeObject(kIntentClass);
  chooser->setField("action", std::string(kActionChooser));
  // Holds a reference to the target, not a copy, so fields set on it after this still count when
  // startActivity unwraps the chooser.
  chooser->setField(kExtraIntent, target);
  chooser->setField(kExtraTitle, *title);
  return {};
}

// A share goes where ShareSheet.h says. A chooser is answered as if the share sheet were the one
// choice it offered.
std::string startActivity(AndroidObject&, const Arguments& arguments) {
  ObjectRef intent = intentAt(arguments, 0);
  if (arguments.size() != 1 || !intent) return "it takes an Intent";
  if (intent->stringField("action") == kActionChooser) {
    // Only one level is unwrapped: a chooser inside a chooser fails the action check below.
    intent = intent->objectField(kExtraIntent);
    if (!intent) return "the chooser holds no Intent";
  }
  const std::string action = intent->stringField("action");
  if (action != kActionSend)
    return std::string("only sharing (") + kActionSend + ") is done on the desktop, not \"" + action + "\"";
  const std::string text = intent->stringField(kExtraText);
  // Text that was never set, is empty or was stored as an object reads as "" and is refused here,
  // while a missing subject goes through as "".
  if (text.empty()) return "the share has no text";
  shareText(intent->stringField(kExtraSubject), text);
  return {};
}

std::map<std::string, StandIn, std::less<>> makeStandIns() {
  StandIn intent;
  intent.staticStrings = {{"ACTION_SEND", kActionSend},     {"ACTION_CHOOSER", kActionChooser},
                          {"EXTRA_SUBJECT", kExtraSubject}, {"EXTRA_TEXT", kExtraText},
                          {"EXTRA_TITLE", kExtraTitle},     {"EXTRA_INTENT", kExtraIntent}};
  intent.construct = constructIntent;
  intent.methods = {{"setAction", setterOf("action")}, {"setType", setterOf("type")}, {"putExtra", putExtra}};
  intent.staticMethods = {{"createChooser", createChooser}};

  // No construct is set, so newObject refuses this class; the object comes from currentActivity
  // instead.
  StandIn activity;
  activity.methods = {{"startActivity", startActivity}};

  std::map<std::string, StandIn, std::less<>> standIns;
  standIns.emplace(kIntentClass, std::move(intent));
  standIns.emplace(kActivityClass, std::move(activity));
  return standIns;
}

}  // namespace

const StandIn* standInFor(std::string_view className) {
  // Built on the first call and constant from then on, so the pointers handed out stay good for
  // the rest of the run.
  static const std::map<std::string, StandIn, std::less<>> standIns = makeStandIns();
  auto found = standIns.find(className);
  return found == standIns.end() ? nullptr : &found->second;
}

}  // namespace engine::android
