#pragma once
// The numbers of the game's particle bursts (the wood chips of a hit, the juice of an apple, the
// confetti of a won stage, the puff of a lost one), read from assets/particles.json at start; the
// layout says where each burst sits and when it plays.
#include <filesystem>
#include <string>

class ContentFile;

namespace engine {
class ParticleSystem;
}

namespace ParticlePresets {

inline constexpr const char* kFile = "particles.json";

// Takes the presets from their file: each one the layout uses, with every number of a burst and
// a sprite found in `sprites`. Those in use are kept when the file has a fault.
void load(ContentFile& file, const std::filesystem::path& sprites);

// Gives `burst` the numbers of the preset `name`, one of those the file was checked to hold.
void apply(const std::string& name, engine::ParticleSystem& burst);

}  // namespace ParticlePresets
