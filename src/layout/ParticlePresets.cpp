/*
 * Reads the particle bursts from a JSON content file, checks them, and later copies a burst's
 * numbers onto a particle system. Loading comes first and fills one table kept for the whole
 * program; applying looks a preset up there by name. Reading stops at the first fault, and the
 * table is replaced only once every required preset has passed, so a failed load leaves the
 * previous table, empty at first, as it was.
 */
#include "layout/ParticlePresets.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "services/ContentFile.h"

using engine::ParticleSystem;

namespace {

using Kind = nlohmann::json::value_t;

// The presets the layout builds bursts from.
constexpr std::array<const char*, 4> kPresets = {"HitEffect", "Juice", "WinParticles", "LoseParticles"};
// The names a preset may use; readPreset refuses others and also needs every one of these to be
// present. A new number needs its name here, a field in BurstNumbers, a read in readPreset and a
// copy in apply.
constexpr std::array<const char*, 13> kFields = {"count",   "speed",       "direction",  "spread",        "lifetime",
                                                 "gravity", "startSize",   "endSize",    "startColour",   "endColour",
                                                 "startRotation", "spin", "sprite"};
// Bounds the ranges and single numbers of a preset; the count has its own limits.
constexpr float kLargest = 100000;

// Every number of a burst that a preset sets.
struct BurstNumbers {
  int count = 0;
  ParticleSystem::Range speed, lifetime, startRotation, spin;
  float direction = 0, spread = 0, gravity = 0, startSize = 0, endSize = 0;
  engine::Colour startColour, endColour;
  std::string sprite;
};

// The table is a local static, made at the first call, so it does not depend on the order in which
// other files' globals are set up.
std::map<std::string, BurstNumbers>& presets() {
  static std::map<std::string, BurstNumbers> byName;
  return byName;
}

std::optional<ParticleSystem::Range> readRange(ContentFile& file, const nlohmann::json& preset, const std::string& entry,
                                               const char* key) {
  const nlohmann::json* pair = file.member(preset, entry, key, Kind::array);
  const std::string named = entry + " \"" + key + "\"";
  if (!pair) return std::nullopt;
  if (pair->size() != 2) {
    file.fail(named, "it must be a list of the least and the greatest value");
    return std::nullopt;
  }
  std::optional<float> least = file.number((*pair)[0], named, -kLargest, kLargest);
  // The least value serves as the lower limit for the greatest, so a reversed pair such as [5, 2]
  // is refused. If the first number fails, the second is not read.
  std::optional<float> greatest = least ? file.number((*pair)[1], named, *least, kLargest) : std::nullopt;
  if (!greatest) return std::nullopt;
  return ParticleSystem::Range{*least, *greatest};
}

std::optional<float> readNumber(ContentFile& file, const nlohmann::json& preset, const std::string& entry,
                                const char* key, float low) {
  // A whole number is a number too; anything else is reported as not one.
  if (!preset.contains(key) || !preset[key].is_number()) {
    // Called only for its report, as the value is already known to be absent or not a number.
    // Asking it for number_float up front would not do, because the JSON library gives a whole
    // number such as 3 another type.
    file.member(preset, entry, key, Kind::number_float);
    return std::nullopt;
  }
  return file.number(preset[key], entry + " \"" + key + "\"", low, kLargest);
}

// "#rrggbb" or "#rrggbbaa".
std::optional<engine::Colour> readColour(ContentFile& file, const nlohmann::json& preset, const std::string& entry,
                                         const char* key) {
  const nlohmann::json* value = file.member(preset, entry, key, Kind::string);
  if (!value) return std::nullopt;
  const std::string text = value->get<std::string>();
  // This test has to come before the channels are converted, because std::stoi throws on text that
  // does not start with a digit of its base.
  const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                      text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!shaped) {
    file.fail(entry + " \"" + key + "\"", "a colour is written #rrggbb or #rrggbbaa");
    return std::nullopt;
  }
  // Reads two hex digits from a position: "#ff8a3d" gives 255, 138 and 61 from positions 1, 3 and
  // 5. With no fourth pair the colour is fully opaque.
  auto channel = [&text](size_t at) { return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
  return engine::Colour::rgb(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 255);
}

// Returns false at the first fault, when the burst may be partly filled, so the caller must then
// discard it.
bool readPreset(ContentFile& file, const nlohmann::json& preset, const std::string& entry,
                const std::filesystem::path& sprites, BurstNumbers& burst) {
  // Unknown names are looked for first, so a misspelt one is reported by its own spelling and not
  // as a missing value.
  for (const auto& [key, value] : preset.items())
    if (std::find(kFields.begin(), kFields.end(), key) == kFields.end()) {
      file.fail(entry + " \"" + key + "\"", "a burst has no such number");
      return false;
    }
  const nlohmann::json* count = file.member(preset, entry, "count", Kind::number_integer);
  std::optional<int> particles = count ? file.integer(*count, entry + " \"count\"", 1, 1000) : std::nullopt;
  if (!particles) return false;
  burst.count = *particles;
  // Each value goes into the burst as it is read; the first fault ends the reading.
  auto into = [](auto& field) {
    // Stores a value that was read and tells whether there was one. Chained with ||, these calls
    // stop at the first failure, so the reads after it do not run.
    return [&field](const auto& read) {
      if (read) field = *read;
      return read.has_value();
    };
  };
  if (!into(burst.speed)(readRange(file, preset, entry, "speed")) ||
      !into(burst.lifetime)(readRange(file, preset, entry, "lifetime")) ||
      !into(burst.startRotation)(readRange(file, preset, entry, "startRotation")) ||
      !into(burst.spin)(readRange(file, preset, entry, "spin")))
    return false;
  // Checking the least value is enough, since the greatest was read with the least as its lower
  // limit.
  if (burst.lifetime.min <= 0) {
    file.fail(entry + " \"lifetime\"", "a particle lives for more than 0 seconds");
    return false;
  }
  if (!into(burst.direction)(readNumber(file, preset, entry, "direction", -kLargest)) ||
      !into(burst.spread)(readNumber(file, preset, entry, "spread", 0)) ||
      !into(burst.gravity)(readNumber(file, preset, entry, "gravity", -kLargest)) ||
      !into(burst.startSize)(readNumber(file, preset, entry, "startSize", 0)) ||
      !into(burst.endSize)(readNumber(file, preset, entry, "endSize", 0)) ||
      !into(burst.startColour)(readColour(file, preset, entry, "startColour")) ||
      !into(burst.endColour)(readColour(file, preset, entry, "endColour")))
    return false;
  const nlohmann::json* sprite = file.member(preset, entry, "sprite", Kind::string);
  std::optional<std::string> spriteName = sprite ? file.text(*sprite, entry + " \"sprite\"") : std::nullopt;
  if (!spriteName) return false;
  std::error_code failure;
  // The form that takes an error code returns false on a file system error where the other would
  // throw, so an unreadable path is reported as a missing sprite.
  if (!std::filesystem::is_regular_file(sprites / (*spriteName + ".svg"), failure)) {
    file.fail(entry, "its sprite " + (sprites / (*spriteName + ".svg")).string() + " is missing");
    return false;
  }
  burst.sprite = *spriteName;
  return true;
}

}  // namespace

void ParticlePresets::load(ContentFile& file, const std::filesystem::path& sprites) {
  if (!file.ok()) return;
  if (!file.root().is_object()) {
    file.fail("the file", "it must be an object from preset name to burst");
    return;
  }
  // Presets gather in this local map, so an early return drops them all, including a half-read
  // one, and leaves the shared table alone.
  std::map<std::string, BurstNumbers> read;
  // Only the names in kPresets are read, and each is required; a preset under another name in the
  // file is neither checked nor kept.
  for (const char* name : kPresets) {
    const nlohmann::json* preset = file.member(file.root(), "", name, Kind::object);
    if (!preset || !readPreset(file, *preset, std::string("preset \"") + name + "\"", sprites, read[name])) return;
  }
  presets() = std::move(read);
}

// Overwrites every number a preset holds. For an unknown name, or before a successful load, it
// logs an error and changes nothing.
void ParticlePresets::apply(const std::string& name, ParticleSystem& burst) {
  auto found = presets().find(name);
  if (found == presets().end()) {
    engine::Log::error("particle preset \"" + name + "\" is not in " + kFile + "; the burst keeps its own numbers");
    return;
  }
  // The values are copied, so a later load does not alter a burst already set up.
  const BurstNumbers& preset = found->second;
  burst.count = preset.count;
  burst.speed = preset.speed;
  burst.direction = preset.direction;
  burst.spread = preset.spread;
  burst.lifetime = preset.lifetime;
  burst.gravity = preset.gravity;
  burst.startSize = preset.startSize;
  burst.endSize = preset.endSize;
  burst.startColour = preset.startColour;
  burst.endColour = preset.endColour;
  burst.startRotation = preset.startRotation;
  burst.spin = preset.spin;
  burst.sprite = preset.sprite;
}
