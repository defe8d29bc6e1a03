#include "engine/core/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

bool readAll(int descriptor, void* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(descriptor, static_cast<char*>(into) + done, size - done);
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> bytes;
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    std::string read(static_cast<std::size_t>(status.st_size), '\0');
    // A file that grows meanwhile is read as far as it was; one that shrinks fails the read.
    if (readAll(descriptor, read.data(), read.size())) bytes = std::move(read);
  }
  ::close(descriptor);
  return bytes;
}

}  // namespace engine
