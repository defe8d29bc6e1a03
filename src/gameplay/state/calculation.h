#pragma once
// The play counters: one record for the whole run holding the stage being played. It survives
// scene reloads (that is how phases follow each other) and is never saved; lasting progress is
// in the preference store.

struct calculation {
  static inline int score = 0;        // knives stuck this attempt, minus one per failed throw
  static inline int AppleNumber = 0;  // apple value collected this attempt
  static inline bool Playing = false;  // the next scene load starts play at once
  static inline int Level = 1;
  static inline int Apple_Over = 0;  // price of the continue on offer
  static inline int Stage = 0;       // 0 until loaded from the store
  static inline int Phase = 0;
  static inline int AppleText = 0;
  static inline int TotalPointInLevel = 0;
  static inline int TotalAppleInLevel = 0;
  static inline int TatalAppleByPhase = 0;
  static inline int GainAppleByPhase = 0;
  static inline int TatalKnifeByPhase = 0;
  static inline int GainKnifeByPhase = 0;

  // Launch values, at the start of every run of the program.
  static void reset() {
    score = AppleNumber = 0;
    Playing = false;
    Level = 1;
    Apple_Over = Stage = Phase = AppleText = 0;
    TotalPointInLevel = TotalAppleInLevel = 0;
    TatalAppleByPhase = GainAppleByPhase = TatalKnifeByPhase = GainKnifeByPhase = 0;
  }
};
