#pragma once
// The desktop's versions of the Android classes the game calls: what each constructor, method
// and static does here. Each returns an empty string when the call was carried out, or what was
// wrong with it; the bridge logs that with the call.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/android/AndroidBridge.h"

namespace engine::android {

using Arguments = std::vector<Argument>;

struct StandIn {
  using Constructor = std::function<std::string(AndroidObject&, const Arguments&)>;
  using Method = std::function<std::string(AndroidObject&, const Arguments&)>;
  using StaticMethod = std::function<std::string(const Arguments&, ObjectRef& result)>;

  std::map<std::string, std::string, std::less<>> staticStrings;
  Constructor construct;  // none: the class cannot be made from game code
  std::map<std::string, Method, std::less<>> methods;
  std::map<std::string, StaticMethod, std::less<>> staticMethods;
};

// Null for a class that has no stand-in.
const StandIn* standInFor(std::string_view className);

constexpr std::string_view kActivityClass = "android.app.Activity";

}  // namespace engine::android
