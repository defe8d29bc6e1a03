/*
 * Loads the tips into a separate list and replaces the current one only after every entry has been
 * read, so a partly faulty file changes nothing.
 */
#include "screens/LoadingTips.h"

#include <optional>

#include "services/ContentFile.h"

namespace {

std::vector<std::string>& shown() {
  static std::vector<std::string> tips;
  return tips;
}

}  // namespace

void LoadingTips::load(ContentFile& file) {
  if (!file.ok()) return;
  const nlohmann::json* list = file.member(file.root(), "", "tips", nlohmann::json::value_t::array);
  if (!list) return;
  // An empty list counts as a fault, so a successful load leaves at least one tip; before the
  // first one tips() is empty.
  if (list->empty()) {
    file.fail("\"tips\"", "there is no tip");
    return;
  }
  std::vector<std::string> read;
  for (size_t index = 0; index < list->size(); ++index) {
    std::optional<std::string> tip = file.text((*list)[index], "tip " + std::to_string(index + 1));
    if (!tip) return;
    read.push_back(std::move(*tip));
  }
  shown() = std::move(read);
}

const std::vector<std::string>& LoadingTips::tips() { return shown(); }
