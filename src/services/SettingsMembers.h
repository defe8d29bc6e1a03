#pragma once
// The members a settings file may hold, and how each one's JSON value is checked and read.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "services/Settings.h"

struct SettingsMember {
  const char* name;
  // Reads the value into its field and returns ""; or leaves the field and returns why not.
  std::function<std::string(const nlohmann::json& value, Settings& into)> read;
};

const std::vector<SettingsMember>& settingsMembers();
