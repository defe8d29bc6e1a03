#pragma once
// Shortcuts for the mission tests on the real scene: the stored event number, the mission list
// and the done pop-up by path, and the steps a player takes to claim a reward.
#include <string>

#include "support/FlowSteps.h"
#include "engine/core/Scene.h"
#include "missions/Mission.h"

inline constexpr const char* kMissionsButton = "Canvas/MenuPanel/Missions";
inline constexpr const char* kMissionList = "Canvas/Missions/MissionList";
inline constexpr const char* kDonePopUp = "Canvas/Missions/DonePopUp";
inline constexpr const char* kCoinPanel = "Canvas/Missions/DonePopUp/Card/CoinPanel";
inline constexpr const char* kDoubleButton = "Canvas/Missions/DonePopUp/Card/x2";
inline constexpr const char* kPopUpClose = "Canvas/Missions/DonePopUp/Card/Close";

inline int storedEvent() { return engine::Prefs::getInt("Event"); }

inline std::string tilePath(int tile) { return std::string(kMissionList) + "/Card/Mission" + std::to_string(tile); }
// The claim sits on each tile's last task row: tile 1 has two tasks, tile 2 three, tile 3 four.
inline std::string claimRow(int tile) { return tilePath(tile) + "/Task" + std::to_string(tile + 1); }
inline std::string claimPath(int tile) { return claimRow(tile) + "/Claim"; }
inline std::string completedPath(int tile) { return claimRow(tile) + "/Completed"; }
inline std::string lockPath(int tile) { return tilePath(tile) + "/Locked"; }

inline bool isShown(PlaySession& game, const std::string& path) {
  engine::GameObject* object = game.object(path);
  EXPECT_NE(object, nullptr) << path;
  return object && object->activeInHierarchy();
}

inline int ticksShown() {
  int shown = 0;
  for (auto& tick : Mission::Instance->Tic) shown += tick->activeSelf();
  return shown;
}

// Back to the home screen, as the result panel's Home does.
inline void reloadHome(PlaySession& game) {
  calculation::Playing = false;
  calculation::Phase = 0;
  engine::SceneManager::loadScene(0);
  game.harness().frames(2);
}

// From the home screen: opens the mission list and presses the tile's claim button.
inline void claimFromTheList(PlaySession& game, int tile) {
  if (!isShown(game, kMissionList)) pressAt(game, kMissionsButton);
  pressAt(game, claimPath(tile));
  game.harness().frames(1);
}
