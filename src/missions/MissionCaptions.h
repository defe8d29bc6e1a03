#pragma once
// The captions of the missions list, read from assets/missions.json at start: each mission tile's
// title and one task line per event of the mission chain, in the chain's order, the claim last.
// The number of tasks a tile has is the chain's, not the file's: 2, 3 and 4 events.
#include <array>
#include <string>
#include <vector>

class ContentFile;

struct MissionCaption {
  std::string title;
  std::vector<std::string> tasks;
};

namespace MissionCaptions {

inline constexpr const char* kFile = "missions.json";
inline constexpr std::array<size_t, 3> kEventsOfMission = {2, 3, 4};

// Takes the captions from their file; those in use are kept when the file has a fault.
void load(ContentFile& file);
const std::vector<MissionCaption>& missions();

}  // namespace MissionCaptions
