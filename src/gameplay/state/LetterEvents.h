#pragma once
// The three letter missions: the event number, the key that counts the word's collected
// letters, and the letter the word needs at each count.
#include <array>

#include "gameplay/state/Keys.h"

struct LetterEvent {
  int event;
  const char* wordKey;
  std::array<const char*, 3> letters;
};

inline constexpr std::array<LetterEvent, 3> kLetterEvents{{
    {4, Keys::AIM, {"A", "I", "M"}},
    {7, Keys::WAR, {"W", "A", "R"}},
    {8, Keys::WOW, {"W", "O", "W"}},
}};

inline const LetterEvent* letterEventFor(int event) {
  for (const LetterEvent& letterEvent : kLetterEvents)
    if (letterEvent.event == event) return &letterEvent;
  return nullptr;
}
