/*
 * Turns SDL key codes into engine keys, letters and digits by arithmetic and the rest by table.
 */
#include "engine/input/KeyMapping.h"

#include <utility>

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Back},  {SDLK_AC_BACK, Key::Back},     {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},        {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},
};

}  // namespace

std::optional<Key> keyOf(SDL_Keycode sym) {
  // Relies on Key listing A to Z without gaps, as SDL's codes do: SDLK_c is 2 past SDLK_a and
  // gives Key::C.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (sym - SDLK_0));
  for (const auto& [named, key] : kNamedKeys)
    if (named == sym) return key;
  return std::nullopt;
}

}  // namespace engine
