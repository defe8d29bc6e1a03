/*
 * Gives the layout code one shared set of compile-time colours, so that a change here recolours
 * each element built with that name.
 */
#pragma once
// The game's colours: flat and bright on a dark night-blue background.
#include "engine/core/Colour.h"

namespace palette {

// This and the next two are steps of one blue, each lighter than the last, so a panel stands out
// from the background and an edge from its panel.
inline constexpr engine::Colour kNight = engine::Colour::rgb(0x14, 0x17, 0x26);
inline constexpr engine::Colour kPanel = engine::Colour::rgb(0x23, 0x28, 0x42);
inline constexpr engine::Colour kPanelEdge = engine::Colour::rgb(0x35, 0x3c, 0x63);
// The fourth value is the opacity: 0xc8 is 200 of 255, so what lies behind still shows through
// darkly.
inline constexpr engine::Colour kShade = engine::Colour::rgb(0x08, 0x0a, 0x14, 0xc8);
inline constexpr engine::Colour kWhite = engine::Colour::rgb(0xff, 0xff, 0xff);
inline constexpr engine::Colour kMuted = engine::Colour::rgb(0xa7, 0xae, 0xd3);
inline constexpr engine::Colour kYellow = engine::Colour::rgb(0xff, 0xc9, 0x3c);
inline constexpr engine::Colour kGreen = engine::Colour::rgb(0x2e, 0xc2, 0x7e);
inline constexpr engine::Colour kBlue = engine::Colour::rgb(0x3d, 0x8b, 0xff);
inline constexpr engine::Colour kPink = engine::Colour::rgb(0xff, 0x4f, 0x79);
inline constexpr engine::Colour kOrange = engine::Colour::rgb(0xff, 0x8a, 0x3d);
inline constexpr engine::Colour kPurple = engine::Colour::rgb(0x8e, 0x5b, 0xff);
inline constexpr engine::Colour kSwitchOff = engine::Colour::rgb(0x55, 0x5c, 0x85);
inline constexpr engine::Colour kOutline = engine::Colour::rgb(0x2a, 0x14, 0x08);
// Opacity 0 makes this invisible, whatever its other three values.
inline constexpr engine::Colour kClear = engine::Colour::rgb(0, 0, 0, 0);

}  // namespace palette
