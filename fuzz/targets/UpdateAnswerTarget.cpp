/*
 * Feeds arbitrary bytes to the reader of the update answer and, when it yields a value, checks the
 * version and the link's printable form.
 */
#include <cmath>
#include <string_view>

#include "FuzzChecks.h"
#include "FuzzTargets.h"
#include "engine/core/Printable.h"
#include "services/UpdateData.h"

namespace fuzzing {

int updateAnswer(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::optional<UpdateData> answer = readUpdateData(body);
  if (!answer) return 0;
  require(body.find('\0') == std::string_view::npos, "a body with a NUL byte was read");
  require(!std::isnan(answer->version), "the version read is not a number");
  // The link goes into a debug line as the check writes it.
  engine::Log::clearLines();
  // Logged after clearLines(), so the log check covers this line and not what the reader itself
  // logged.
  engine::Log::warning(engine::printable(answer->APK_Link));
  requirePrintableLog();
  require(engine::printable(answer->APK_Link).size() <= engine::kPrintableBytes + 3, "a printable link is too long");
  return 0;
}

}  // namespace fuzzing
