#include "engine/platform/MakerStamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/ContentHash.h"
#include "engine/core/FileBytes.h"

namespace engine {
namespace {

constexpr const char* kFirstLine = "maker stamp 1";

// The inputs a stamp's text names; none when it is no stamp.
std::optional<MakerInputs> inputsOf(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kFirstLine) return std::nullopt;
  MakerInputs inputs;
  while (std::getline(lines, line)) {
    const size_t space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (kind == "versions") {
      inputs.versions = rest;
    } else if (kind == "variable") {
      inputs.variables.push_back(rest.substr(0, rest.find('=')));
    } else if (kind == "file") {
      // The identity comes first; the path, which may hold spaces, takes the rest of the line.
      const size_t after = rest.find(' ');
      if (after == std::string::npos) return std::nullopt;
      inputs.files.emplace_back(rest.substr(after + 1));
    } else {
      return std::nullopt;
    }
  }
  return inputs;
}

std::string checkLine(const std::string& text) {
  char line[32];
  std::snprintf(line, sizeof line, "check %016llx\n", static_cast<unsigned long long>(contentHash(text)));
  return line;
}

// Written whole or not at all, so that another copy of the program never reads half a stamp.
void writeText(const std::filesystem::path& file, const std::string& text) {
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  const std::filesystem::path temporary = file.string() + "." + std::to_string(getpid()) + ".tmp";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    written = static_cast<bool>(out << text) && static_cast<bool>(out.flush());
  }
  if (written) std::filesystem::rename(temporary, file, failure);
  if (!written || failure) std::filesystem::remove(temporary, failure);
}

}  // namespace

std::string fileIdentity(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return "absent";
  std::ostringstream identity;
  identity << status.st_dev << ':' << status.st_ino << ':' << status.st_size << ':' << status.st_mtim.tv_sec << '.'
           << status.st_mtim.tv_nsec;
  return identity.str();
}

std::string describeMaker(const MakerInputs& inputs) {
  std::string text = std::string(kFirstLine) + "\nversions " + inputs.versions + "\n";
  for (const std::string& name : inputs.variables) {
    const char* value = std::getenv(name.c_str());
    text += "variable " + name + (value ? "=" + std::string(value) : "") + "\n";
  }
  for (const std::filesystem::path& file : inputs.files) text += "file " + fileIdentity(file) + " " + file.string() + "\n";
  return text;
}

MakerKey::MakerKey(std::filesystem::path stampFile, FreshInputs fresh)
    : stampFile_(std::move(stampFile)), fresh_(std::move(fresh)) {}

std::optional<std::uint64_t> MakerKey::kept() const {
  const std::string stamp = readFileBytes(stampFile_).value_or("");
  // The last line checks the others, so that a stamp cut short at a line's end is no stamp.
  const size_t last = stamp.rfind("check ");
  if (last == std::string::npos) return std::nullopt;
  const std::string text = stamp.substr(0, last);
  if (stamp.substr(last) != checkLine(text)) return std::nullopt;
  const std::optional<MakerInputs> inputs = inputsOf(text);
  // Described again as things are now, the stamp must come out the same, byte for byte.
  if (!inputs || describeMaker(*inputs) != text) return std::nullopt;
  return contentHash(text);
}

std::optional<std::uint64_t> MakerKey::get() {
  if (key_) return *key_;
  key_ = kept();
  if (*key_) return *key_;
  const std::optional<MakerInputs> inputs = fresh_();
  if (!inputs) return *key_;
  const std::string text = describeMaker(*inputs);
  writeText(stampFile_, text + checkLine(text));
  key_ = contentHash(text);
  return *key_;
}

}  // namespace engine
