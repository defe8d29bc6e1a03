#pragma once
// The standard headers that most of the engine's and the game's files include, compiled once per
// library in the desktop builds. Every file still includes what it uses: the browser build
// compiles without this header, so a missing include fails there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
