#pragma once
// Whether a shown text is what a player of the chosen language should read: a caption in that
// language from the phrase tables, a number, one of the few texts the code writes as they stand,
// or a name.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace tour {

// Why the text is not what a player of `language` should read, or nothing when it is.
std::optional<std::string> wrongText(const engine::ui::Text& text, int language, const engine::Scene& scene);
// One line per shown text of the scene, on every layer, that is not.
std::vector<std::string> captionFaults(const engine::Scene& scene, int language);

}  // namespace tour
