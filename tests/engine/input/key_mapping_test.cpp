/*
 * Runs a table of SDL key codes through keyOf and compares each result with the expected engine
 * key, or with nullopt where there should be none.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyMapping.h"

using engine::Key;

TEST(KeyMapping, EveryNamedKeyAndNothingElse) {
  struct Case {
    SDL_Keycode sym;
    std::optional<Key> key;
  };
  // Several codes may share a key, as both Enter keys do. Letters and digits are sampled at the
  // ends and middle of their ranges; the backquote sits directly before 'a' in ASCII, so it
  // catches a lower bound that is off by one.
  const Case cases[] = {
      {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},    {SDLK_SPACE, Key::Space},
      {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},  {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_UP, Key::Up},     {SDLK_DOWN, Key::Down},
      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},     {SDLK_a, Key::A},
      {SDLK_m, Key::M},           {SDLK_z, Key::Z},             {SDLK_0, Key::Digit0},
      {SDLK_5, Key::Digit5},      {SDLK_9, Key::Digit9},        {SDLK_F11, std::nullopt},
      {SDLK_LSHIFT, std::nullopt}, {SDLK_KP_5, std::nullopt},   {SDLK_BACKQUOTE, std::nullopt},
      {SDLK_LEFTBRACKET, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::keyOf(c.sym), c.key) << SDL_GetKeyName(c.sym);
}
