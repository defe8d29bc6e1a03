/*
 * Reads the captions into a list built on the side and swaps it in only when the whole file has
 * passed, so a fault leaves the captions in use untouched. Each mission goes through readMission,
 * which checks it against the event count that kEventsOfMission holds for its place. A failed step
 * ends the load.
 */
#include "missions/MissionCaptions.h"

#include <optional>

#include "services/ContentFile.h"

namespace {

using Kind = nlohmann::json::value_t;

std::vector<MissionCaption>& captions() {
  static std::vector<MissionCaption> missions;
  return missions;
}

std::optional<MissionCaption> readMission(ContentFile& file, const nlohmann::json& mission, const std::string& entry,
                                          size_t events) {
  const nlohmann::json* title = file.member(mission, entry, "title", Kind::string);
  const nlohmann::json* tasks = title ? file.member(mission, entry, "tasks", Kind::array) : nullptr;
  // A title text exists only if both members were found, so tasks is not null past the next check.
  std::optional<std::string> titleText = tasks ? file.text(*title, entry + " \"title\"") : std::nullopt;
  if (!titleText) return std::nullopt;
  if (tasks->size() != events) {
    file.fail(entry + " \"tasks\"", "it holds " + std::to_string(tasks->size()) + " tasks, the mission has " +
                                        std::to_string(events) + " events");
    return std::nullopt;
  }
  MissionCaption read{*titleText, {}};
  for (size_t task = 0; task < tasks->size(); ++task) {
    std::optional<std::string> line = file.text((*tasks)[task], entry + " task " + std::to_string(task + 1));
    if (!line) return std::nullopt;
    read.tasks.push_back(std::move(*line));
  }
  return read;
}

}  // namespace

void MissionCaptions::load(ContentFile& file) {
  if (!file.ok()) return;
  const nlohmann::json* list = file.member(file.root(), "", "missions", Kind::array);
  if (!list) return;
  if (list->size() != kEventsOfMission.size()) {
    file.fail("\"missions\"", "it holds " + std::to_string(list->size()) + " missions, not " +
                                  std::to_string(kEventsOfMission.size()));
    return;
  }
  std::vector<MissionCaption> read;
  for (size_t index = 0; index < list->size(); ++index) {
    // Index 1 is named "mission 2" in fault messages and must hold 3 tasks.
    std::optional<MissionCaption> mission =
        readMission(file, (*list)[index], "mission " + std::to_string(index + 1), kEventsOfMission[index]);
    if (!mission) return;
    read.push_back(std::move(*mission));
  }
  // A caller holding the reference from missions() sees the new list, but references to its former
  // elements end here.
  captions() = std::move(read);
}

const std::vector<MissionCaption>& MissionCaptions::missions() { return captions(); }
