#pragma once
// What made the entries of a cache on disk, told without loading it: a later run that finds the
// same libraries, files and environment can trust the entries without opening the libraries
// that made them. A stamp is a small text file beside the entries: the makers' versions as they
// reported them, the environment variables that steer them, and the identity (device, inode,
// size, modification time) of every file whose change could change what they make (their own
// library files, configuration files, folders of fonts). It holds while each of them is as it
// was; its key, a hash of its text, is what each entry is checked against, so a changed file or
// version both invalidates the stamp and gives entries made since another key.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct MakerInputs {
  std::string versions;  // one line, such as "SDL_image 2.6.3"
  std::vector<std::string> variables;  // names of environment variables
  std::vector<std::filesystem::path> files;  // files and folders, present or not
};

// A file's identity as it is now (device, inode, size, modification time), or "absent".
std::string fileIdentity(const std::filesystem::path& file);

// The text that describes the inputs as they are now.
std::string describeMaker(const MakerInputs& inputs);

// A maker's key, from its stamp while that holds, else from its inputs found afresh (which may
// open its libraries), then written to the stamp for the next run.
class MakerKey {
 public:
  // Gives the inputs as they are now, or none when the maker cannot be had (its library is
  // missing): then no entry is trusted.
  using FreshInputs = std::function<std::optional<MakerInputs>()>;

  MakerKey(std::filesystem::path stampFile, FreshInputs fresh);

  // Found once a run, at the first call.
  std::optional<std::uint64_t> get();

 private:
  std::optional<std::uint64_t> kept() const;

  std::filesystem::path stampFile_;
  FreshInputs fresh_;
  std::optional<std::optional<std::uint64_t>> key_;
};

}  // namespace engine
