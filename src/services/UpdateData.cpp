#include "services/UpdateData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "services/JsonText.h"

namespace {

// A JSON number beyond a float's range stands for the infinity on its side, as it would in
// single precision; converting it directly would not be defined.
float toFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::abs(value) > kLargest) return value > 0 ? kInfinity : -kInfinity;
  return static_cast<float>(value);
}

}  // namespace

std::optional<UpdateData> readUpdateData(std::string_view body) {
  const std::optional<nlohmann::json> document = parseJsonText(body);
  if (!document || !document->is_object()) return std::nullopt;
  UpdateData data;
  if (auto link = document->find("APK_Link"); link != document->end() && link->is_string())
    data.APK_Link = link->get<std::string>();
  if (auto version = document->find("version"); version != document->end() && version->is_number())
    data.version = toFloat(version->get<double>());
  return data;
}
