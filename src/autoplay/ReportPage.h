#pragma once
// The simulator's report page: one self-contained HTML page (no script, no file from outside)
// with a summary and inline SVG charts per stage, one line per skill on the same axes.
#include <string>
#include <vector>

#include "autoplay/RunRecords.h"

namespace autoplay {

std::string reportPage(const std::vector<SkillRun>& runs);

}  // namespace autoplay
