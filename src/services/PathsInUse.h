#pragma once
// The folders and files a run of the game uses, as --help lists them: where the assets were
// found (or every place looked at), the progress folder, the player's settings file and the cache
// of sprite rasters. A path in the home folder is written from "~", so the list reads the same in
// the manual.
#include <string>

#include "engine/app/Application.h"

std::string pathsInUse(const engine::Options& options, const engine::Game& game);
