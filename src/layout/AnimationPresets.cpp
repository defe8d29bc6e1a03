/*
 * Reads the layout's animation presets from a JSON content file and builds animator states from
 * them. Loading checks the file from preset to track to key and keeps plain numbers, which replace
 * the presets in use only when the whole file has passed. States are built later, on request,
 * because a track may be written relative to a home position that only the caller knows. A second
 * store shares finished states between callers, and a successful load empties it so that no state
 * from old numbers is handed out.
 */
#include "layout/AnimationPresets.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "screens/StageLock.h"
#include "services/ContentFile.h"

using engine::Vec3;
using engine::anim::Ease;
using engine::anim::Property;
using engine::anim::Sample;
using engine::anim::State;
using engine::anim::Track;

namespace {

using Kind = nlohmann::json::value_t;

// Each preset the layout uses, with the name of the state it becomes.
constexpr std::array<std::pair<const char*, const char*>, 25> kPresets = {{
    {"CameraShake", "camera"},
    {"BackgroundFlash", "sBackGround"},
    {"ApplePop", "Pop"},
    {"TargetComeScale", "come1"},
    {"TargetComeDrop", "come2"},
    {"TargetComeSlide", "come3"},
    {"TargetHit", "Hit"},
    {"TargetPhaseUp", "OnFaseUP"},
    {"TargetFlash", "Target"},
    {"KnifeTap", "OnTap"},
    {"ShowcaseRays", "Spin"},
    {"ShowcaseKnife", "Sway"},
    {"ShopGridOpen", "Open"},
    {"BuyPopIn", "PopIn"},
    {"HomeLogo", "Float"},
    {"HomeKnife", "Hover"},
    {"HomePlay", "Pulse"},
    {"ApplePopUp", "Rise"},
    {"ThrowHint", "Breathe"},
    {"MissionRays", "Spin"},
    {"OutcomeRays", "Spin"},
    {"OutcomePopIn", "PopIn"},
    {"PanelShow", "Show"},
    {"StageLockShake", StageLock::kShake},
    {"StageHighlight", "Level"},
}};
// The field names a preset and a track may hold. A field that the readers below learn to read must
// be added here too, or onlyKnownFields turns the file down.
constexpr std::array<const char*, 2> kPresetFields = {"tracks", "looping"};
constexpr std::array<const char*, 4> kTrackFields = {"property", "path", "fromHome", "keys"};
// Bounds given to readNumber: a key's time lies in 0 to 3600, and each number of its value in
// -100000 to 100000.
constexpr float kLongest = 3600;
constexpr float kLargest = 100000;

// Ties a property's name in the file to the engine's property and to the shape of its values;
// readKey picks how to parse a value from the channel count alone.
struct PropertyKind {
  const char* name;
  Property property;
  size_t channels;  // 1 a number, 3 x y z, 4 r g b a; 0 shown or hidden
};
constexpr std::array<PropertyKind, 8> kProperties = {{
    {"localPosition", Property::LocalPosition, 3},
    {"localPositionX", Property::LocalPositionX, 1},
    {"localPositionY", Property::LocalPositionY, 1},
    {"localRotation", Property::LocalRotation, 1},
    {"localScale", Property::LocalScale, 3},
    {"colour", Property::Colour, 4},
    {"alpha", Property::Alpha, 1},
    {"shown", Property::Shown, 0},
}};

// One key in a form common to all properties: a value fills the sample's first channels and leaves
// the rest 0. The easing stays Linear unless the key names another.
struct KeyNumbers {
  float time = 0;
  Sample value{};
  Ease ease = Ease::Linear;
};

struct TrackNumbers {
  Property property = Property::LocalPosition;
  std::string path;
  bool fromHome = false;
  std::vector<KeyNumbers> keys;
};

// A preset as read, before any home is applied, so the same numbers can serve objects at different
// places.
struct StateNumbers {
  std::string stateName;
  std::vector<TrackNumbers> tracks;
  bool loops = false;
};

std::map<std::string, StateNumbers>& presets() {
  static std::map<std::string, StateNumbers> byName;
  return byName;
}

// The states made from the presets read, each made once per preset and home: every load adds
// them to its animators again, and an animator never changes a state it is given.
struct MadeState {
  std::string preset;
  // Part of the lookup because a fromHome track has the home added into its keys, so a state built
  // for one home would put an object with another home in the wrong place.
  Vec3 home;
  std::shared_ptr<const State> state;
};

std::vector<MadeState>& madeStates() {
  static std::vector<MadeState> made;
  return made;
}

// Refuses unknown fields instead of passing over them: a misspelt "looping" would otherwise leave
// the preset silently at its default of not looping. The comparison is by content, since the key
// is a std::string.
bool onlyKnownFields(ContentFile& file, const nlohmann::json& object, const std::string& entry,
                     const auto& fields, const char* what) {
  for (const auto& item : object.items()) {
    const std::string& key = item.key();  // named: some compilers let no lambda capture a structured binding
    if (std::find_if(fields.begin(), fields.end(), [&key](const char* field) { return key == field; }) ==
        fields.end()) {
      file.fail(entry + " \"" + key + "\"", std::string(what) + " has no such field");
      return false;
    }
  }
  return true;
}

std::optional<float> readNumber(ContentFile& file, const nlohmann::json& value, const std::string& entry, float low,
                                float high) {
  // Accepts whole numbers and fractions alike, so a file may write 1 or 1.5; the range is left to
  // file.number.
  if (!value.is_number()) {
    file.fail(entry, "it must be a number");
    return std::nullopt;
  }
  return file.number(value, entry, low, high);
}

// [time, value] or [time, value, "Ease"]; a shown track's value is true or false and always steps.
bool readKey(ContentFile& file, const nlohmann::json& key, const std::string& entry, const PropertyKind& kind,
             float after, KeyNumbers& read) {
  const bool shown = kind.channels == 0;
  // A shown key has exactly two parts, as it takes no easing; other keys have two or three.
  if (!key.is_array() || key.size() < 2 || key.size() > (shown ? 2u : 3u)) {
    file.fail(entry, shown ? "a key is [time, true or false]" : "a key is [time, value] or [time, value, easing]");
    return false;
  }
  std::optional<float> time = readNumber(file, key[0], entry + " time", 0, kLongest);
  if (!time) return false;
  // Equal times pass: keys at 0, 0.5 and 0.5 are accepted, while 0.4 after 0.5 is refused.
  if (*time < after) {
    file.fail(entry, "the keys of a track go forward in time");
    return false;
  }
  read.time = *time;
  const nlohmann::json& value = key[1];
  if (shown) {
    if (!value.is_boolean()) {
      file.fail(entry, "a shown key's value is true or false");
      return false;
    }
    // True and false travel as 1 and 0 in the first channel, and addTrack turns them back into a
    // bool.
    read.value = {value.get<bool>() ? 1.0f : 0.0f, 0, 0, 0};
    read.ease = Ease::Step;
    return true;
  }
  if (kind.channels == 1) {
    std::optional<float> number = readNumber(file, value, entry + " value", -kLargest, kLargest);
    if (!number) return false;
    read.value = {*number, 0, 0, 0};
  } else {
    if (!value.is_array() || value.size() != kind.channels) {
      file.fail(entry, std::string("a ") + kind.name + " value is a list of " + std::to_string(kind.channels) +
                           " numbers");
      return false;
    }
    for (size_t channel = 0; channel < kind.channels; ++channel) {
      std::optional<float> number = readNumber(file, value[channel], entry + " value", -kLargest, kLargest);
      if (!number) return false;
      read.value[channel] = *number;
    }
  }
  if (key.size() == 3) {
    // A third part that is no text is treated like an unknown easing name, so both end in the same
    // message.
    std::optional<Ease> ease = key[2].is_string() ? engine::anim::easeNamed(key[2].get<std::string>()) : std::nullopt;
    if (!ease) {
      file.fail(entry, "the easing is one of Linear, In, Out, InOut, BackOut, Step");
      return false;
    }
    read.ease = *ease;
  }
  return true;
}

// Fills the caller's track step by step and returns false at the first fault, which may leave it
// half filled; load then drops everything it has read. The property is settled first, because the
// rules for path, fromHome and the keys depend on it.
bool readTrack(ContentFile& file, const nlohmann::json& track, const std::string& entry, TrackNumbers& read) {
  if (!track.is_object()) {
    file.fail(entry, "a track is an object");
    return false;
  }
  if (!onlyKnownFields(file, track, entry, kTrackFields, "a track")) return false;
  const nlohmann::json* property = file.member(track, entry, "property", Kind::string);
  if (!property) return false;
  const std::string propertyText = property->get<std::string>();
  auto kind = std::find_if(kProperties.begin(), kProperties.end(),
                           [&propertyText](const PropertyKind& known) { return propertyText == known.name; });
  if (kind == kProperties.end()) {
    file.fail(entry + " \"property\"", "\"" + propertyText + "\" is not a property an animation moves");
    return false;
  }
  read.property = kind->property;
  if (track.contains("path")) {
    std::optional<std::string> path =
        track["path"].is_string() ? file.text(track["path"], entry + " \"path\"") : std::nullopt;
    if (!path) {
      // A path that is no string never went through file.text, so the file may still be ok and the
      // fault is reported here. When the file already has a fault, that one is left to stand.
      if (file.ok()) file.fail(entry + " \"path\"", "it must be a text");
      return false;
    }
    read.path = *path;
  } else if (kind->property == Property::Shown) {
    file.fail(entry, "a shown track names the object it shows with \"path\"");
    return false;
  }
  if (track.contains("fromHome")) {
    const nlohmann::json* fromHome = file.member(track, entry, "fromHome", Kind::boolean);
    if (!fromHome) return false;
    // Home is a position with three coordinates, and addTrack adds it only for this property;
    // elsewhere the flag would have no effect, so it is refused even when its value is false.
    if (kind->property != Property::LocalPosition) {
      file.fail(entry + " \"fromHome\"", "only a localPosition track is written from home");
      return false;
    }
    read.fromHome = fromHome->get<bool>();
  }
  const nlohmann::json* keys = file.member(track, entry, "keys", Kind::array);
  if (!keys) return false;
  if (keys->empty()) {
    file.fail(entry + " \"keys\"", "a track has at least one key");
    return false;
  }
  // Carries the time of the previous key into readKey, which compares against it; 0 is also the
  // lowest time allowed, so the first key passes this check at any valid time.
  float after = 0;
  for (size_t at = 0; at < keys->size(); ++at) {
    KeyNumbers key;
    if (!readKey(file, (*keys)[at], entry + " key " + std::to_string(at + 1), *kind, after, key)) return false;
    after = key.time;
    read.keys.push_back(key);
  }
  return true;
}

bool readPreset(ContentFile& file, const nlohmann::json& preset, const std::string& entry, StateNumbers& read) {
  if (!onlyKnownFields(file, preset, entry, kPresetFields, "a preset")) return false;
  if (preset.contains("looping")) {
    const nlohmann::json* loops = file.member(preset, entry, "looping", Kind::boolean);
    if (!loops) return false;
    read.loops = loops->get<bool>();
  }
  const nlohmann::json* tracks = file.member(preset, entry, "tracks", Kind::array);
  if (!tracks) return false;
  if (tracks->empty()) {
    file.fail(entry + " \"tracks\"", "a preset moves at least one property");
    return false;
  }
  for (size_t at = 0; at < tracks->size(); ++at) {
    // The track is added empty and then filled in place; back() is taken afresh each round, so
    // growth of the vector leaves no stale reference.
    read.tracks.emplace_back();
    if (!readTrack(file, (*tracks)[at], entry + " track " + std::to_string(at + 1), read.tracks.back()))
      return false;
  }
  return true;
}

Vec3 vec3(const Sample& value) { return {value[0], value[1], value[2]}; }

// Copies the keys into a typed track and gives that to the state. Convert turns the four-channel
// sample into the track's own value type, and the track is taken by value because adding keys
// changes it.
template <class Value, class Convert>
void addKeys(State& state, engine::anim::TrackOf<Value> track, const TrackNumbers& numbers, Convert convert) {
  for (const KeyNumbers& key : numbers.keys) track.key(key.time, convert(key.value), key.ease);
  state.track(track);
}

void addTrack(State& state, const TrackNumbers& numbers, Vec3 home) {
  auto single = [](const Sample& value) { return value[0]; };
  switch (numbers.property) {
    case Property::LocalPosition: {
      // With home (1, 2, 0) and fromHome set, a key of (0, 0.5, 0) becomes (1, 2.5, 0); without
      // the flag the key is used as written.
      Vec3 origin = numbers.fromHome ? home : Vec3{};
      addKeys(state, Track::localPosition(numbers.path), numbers, [origin](const Sample& value) {
        return Vec3{origin.x + value[0], origin.y + value[1], origin.z + value[2]};
      });
      return;
    }
    case Property::LocalPositionX:
      return addKeys(state, Track::localPositionX(numbers.path), numbers, single);
    case Property::LocalPositionY:
      return addKeys(state, Track::localPositionY(numbers.path), numbers, single);
    case Property::LocalRotation:
      return addKeys(state, Track::localRotation(numbers.path), numbers, single);
    case Property::LocalScale:
      return addKeys(state, Track::localScale(numbers.path), numbers, vec3);
    case Property::Colour:
      return addKeys(state, Track::colour(numbers.path), numbers, [](const Sample& value) {
        return engine::Colour{value[0], value[1], value[2], value[3]};
      });
    case Property::Alpha:
      return addKeys(state, Track::alpha(numbers.path), numbers, single);
    case Property::Shown: {
      auto shown = Track::shown(numbers.path);
      // Handled apart from addKeys because these keys are given without an easing.
      for (const KeyNumbers& key : numbers.keys) shown.key(key.time, key.value[0] != 0);
      state.track(shown);
      return;
    }
  }
}

}  // namespace

void AnimationPresets::load(ContentFile& file) {
  if (!file.ok()) return;
  if (!file.root().is_object()) {
    file.fail("the file", "it must be an object from preset name to animation");
    return;
  }
  for (const auto& item : file.root().items()) {
    const std::string& name = item.key();  // named: some compilers let no lambda capture a structured binding
    // Together with the loop over kPresets below, this makes the file hold exactly the listed
    // presets: extra names stop the load here, and absent ones stop it there.
    if (std::none_of(kPresets.begin(), kPresets.end(), [&name](const auto& known) { return name == known.first; })) {
      file.fail("preset \"" + name + "\"", "the layout uses no such preset");
      return;
    }
  }
  std::map<std::string, StateNumbers> read;
  for (const auto& [name, stateName] : kPresets) {
    const nlohmann::json* preset = file.member(file.root(), "", name, Kind::object);
    // The entry is made before the preset is checked, but read is local, so a return on a fault
    // discards it and the presets in use stay.
    StateNumbers& numbers = read[name];
    numbers.stateName = stateName;
    if (!preset || !readPreset(file, *preset, std::string("preset \"") + name + "\"", numbers)) return;
  }
  presets() = std::move(read);
  // States made from the former presets must go with them, or shared would keep returning the old
  // animation. Holders of such a state keep it alive through their own pointer.
  madeStates().clear();
}

// Builds a new state at each call. A name that is not among the loaded presets, as before the
// first successful load, is logged and gives a state without tracks, so the caller still has
// something to add.
State AnimationPresets::state(const std::string& name, Vec3 home) {
  auto found = presets().find(name);
  if (found == presets().end()) {
    engine::Log::error("animation preset \"" + name + "\" is not in " + kFile + "; its state stays still");
    return State(name);
  }
  const StateNumbers& numbers = found->second;
  State state(numbers.stateName);
  for (const TrackNumbers& track : numbers.tracks) addTrack(state, track, home);
  return state.looping(numbers.loops);
}

// Searches the states made so far and builds one only for a new pair of preset and home. Because
// the bytes are compared, homes with 0 and -0 count as different and get a state each. The store
// grows with each new pair until the next successful load.
std::shared_ptr<const State> AnimationPresets::shared(const std::string& name, Vec3 home) {
  // Homes compared bit for bit, so that even one that is not a number finds its state.
  for (const MadeState& made : madeStates())
    if (made.preset == name && std::memcmp(&made.home, &home, sizeof home) == 0) return made.state;
  auto made = std::make_shared<const State>(state(name, home));
  // A preset the file lacks is told of at every load, as it is every time it is asked for.
  if (presets().contains(name)) madeStates().push_back({name, home, made});
  return made;
}
