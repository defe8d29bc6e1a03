#pragma once
// Turns a recipe into samples. The same recipe always gives the same samples: noise comes from
// the recipe's seed through the synthesizer's own generator rather than the standard library's
// distributions, whose output differs between the desktop's and Android's libraries.
#include <optional>
#include <string>

#include "engine/audio/Clip.h"
#include "engine/audio/Recipe.h"

namespace engine {

// What is wrong with the recipe, in a few words; empty when it can be made.
std::string recipeProblem(const Recipe& recipe);
// The clip, or nothing with `problem` saying in a few words what is wrong with the recipe.
std::optional<Clip> synthesize(const Recipe& recipe, std::string& problem);

}  // namespace engine
