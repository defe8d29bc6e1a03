#pragma once
// Names of the stored progress keys, and the two keys composed from a stage number.
#include <string>

namespace Keys {

inline constexpr const char* Apple = "Apple";
inline constexpr const char* FirstTime = "FirstTime";
inline constexpr const char* Stage = "Stage";
inline constexpr const char* Score = "Score";
inline constexpr const char* overallscore = "overallscore";
inline constexpr const char* currentKnife = "currentKnife";
inline constexpr const char* Event = "Event";
inline constexpr const char* AIM = "AIM";
inline constexpr const char* WAR = "WAR";
inline constexpr const char* WOW = "WOW";
inline constexpr const char* Ball = "Ball";
inline constexpr const char* mute = "mute";
inline constexpr const char* Vabmute = "Vabmute";
inline constexpr const char* LanguageIndex = "LanguageIndex";
inline constexpr const char* BackIndex = "BackIndex";
inline constexpr const char* Fackbook = "Fackbook";
inline constexpr const char* Inst = "Inst";
inline constexpr const char* Youtube = "Youtube";
inline constexpr const char* RatePanelshow = "RatePanelshow";
inline constexpr const char* isLogin = "isLogin";

// "StageStar7": the stars of stage 7's latest completion.
inline std::string stageStar(int stage) { return "StageStar" + std::to_string(stage); }
// "7FreeLife": present once stage 7's free continue has been used.
inline std::string freeLife(int stage) { return std::to_string(stage) + "FreeLife"; }

}  // namespace Keys
