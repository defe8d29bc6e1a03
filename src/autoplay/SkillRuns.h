#pragma once
// Several skills at once: one run of the program per skill, side by side, each on a temporary
// data folder of its own (a copy of the given one's store, if any; never the player's), then
// one report of them all.
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayOptions.h"

namespace autoplay {

// The exit status of the runs for a request of several skills; nothing for any other request.
std::optional<int> runSkillsSideBySide(const std::vector<std::string>& arguments, const Request& request);

}  // namespace autoplay
