#include "engine/core/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> bytes;
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    std::string read(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    // A file that grows meanwhile is read as far as it was; one that shrinks ends the read early.
    while (done < read.size()) {
      const ssize_t got = ::read(descriptor, read.data() + done, read.size() - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    if (done == read.size()) bytes = std::move(read);
  }
  ::close(descriptor);
  return bytes;
}

}  // namespace engine
