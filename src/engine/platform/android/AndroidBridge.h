#pragma once
// Calls into Android's Java classes, written as they are made on Android: objects of classes by
// name, methods with string or object arguments, static fields and methods, the current activity.
// Every call is recorded in order, so tests can compare the sequence a feature makes. This build
// has no Java runtime: the classes the game uses are played by desktop stand-ins (StandIns.h),
// under which a share goes where ShareSheet.h says (the clipboard and a mail link on a desktop,
// the browser's share sheet in the web build).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::android {

// Whether the classes are played by the desktop stand-ins, under which a share goes to the
// clipboard and a new mail instead of a share sheet. Always so in this build.
bool usesDesktopStandIns();

class AndroidObject;
using ObjectRef = std::shared_ptr<AndroidObject>;
using Argument = std::variant<std::string, ObjectRef>;

// An object of a Java class. Its fields hold what calls have set on it: an Intent keeps its
// "action" and "type", and its extras under their keys.
class AndroidObject {
 public:
  AndroidObject(std::string className, int number) : className_(std::move(className)), number_(number) {}

  const std::string& className() const { return className_; }
  // The class and the object's number in the recorded calls, e.g. "android.content.Intent#1".
  std::string label() const;

  // A call with no result; a method the class does not have gets one error line.
  void call(std::string_view method, const std::vector<Argument>& arguments = {});

  void setField(const std::string& name, Argument value) { fields_[name] = std::move(value); }
  std::string stringField(std::string_view name) const;  // "" when unset or an object
  ObjectRef objectField(std::string_view name) const;    // null when unset or a string

 private:
  std::string className_;
  int number_;
  std::map<std::string, Argument, std::less<>> fields_;
};

ObjectRef newObject(std::string_view className, const std::vector<Argument>& arguments = {});
// The value of a static String field, e.g. Intent.ACTION_SEND; "" (and an error line) when unknown.
std::string getStatic(std::string_view className, std::string_view field);
// A static method that returns an object, or null when it fails (with an error line).
ObjectRef callStatic(std::string_view className, std::string_view method, const std::vector<Argument>& arguments);
ObjectRef currentActivity();

struct BridgeCall {
  std::string className;
  int object = 0;                      // the number of the object called; 0 for constructors and statics
  std::string method;                  // "<init>" for a constructor, "getStatic" to read a static field
  std::vector<std::string> arguments;  // strings as quoted literals, objects by label
  std::string result;                  // written the same way; empty when nothing came back

  // One line, e.g. android.content.Intent#1.setAction("android.intent.action.SEND").
  std::string text() const;
};

const std::vector<BridgeCall>& calls();
// Forgets the recorded calls and restarts object numbers, so a test reads a sequence of its own.
void clearCalls();

// For the stand-ins: a new numbered object, made without being a recorded call.
ObjectRef makeObject(std::string_view className);

}  // namespace engine::android
