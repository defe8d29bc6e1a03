#pragma once
// The files of a simulator report: stages.csv (per stage), run.csv (per attempt), knives.csv
// (when each knife became affordable and was bought) and report.html, for one skill or several.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/RunRecords.h"

namespace autoplay {

// Writes the four files into `folder`, creating it; empty, or what went wrong.
std::string writeReport(const std::filesystem::path& folder, const std::vector<SkillRun>& runs);
// The runs of a report folder, read back from its run.csv and knives.csv; nothing, with `error`
// set, when a file is missing or has a line that is not one of ours.
std::optional<std::vector<SkillRun>> readReport(const std::filesystem::path& folder, std::string& error);

}  // namespace autoplay
