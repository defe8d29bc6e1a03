#pragma once
// The record the update host answers with: the store page and the latest published version.
#include <optional>
#include <string>
#include <string_view>

struct UpdateData {
  std::string APK_Link;  // the store page, without its query
  float version = 0;
};

// The members of that name in a body that is one JSON object; others are ignored, and a member
// that is missing (or not of its kind) leaves its field empty or 0. None when the body is not a
// JSON object.
std::optional<UpdateData> readUpdateData(std::string_view body);
