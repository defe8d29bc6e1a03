#pragma once
// The tips of the loading screen, in English, read from assets/tips.json at start; each is
// shown in the player's language through the phrase tables.
#include <string>
#include <vector>

class ContentFile;

namespace LoadingTips {

inline constexpr const char* kFile = "tips.json";

// Takes the tips from their file; those in use are kept when the file has a fault.
void load(ContentFile& file);
const std::vector<std::string>& tips();

}  // namespace LoadingTips
