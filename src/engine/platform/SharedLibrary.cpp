#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

std::optional<SharedLibrary> SharedLibrary::open(const char* soname, std::string& error) {
  // Bound at once and kept to itself: a missing symbol shows here rather than at a later call,
  // and the library's names never stand in for the program's own.
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    error = reason ? reason : std::string(soname) + " could not be opened";
    return std::nullopt;
  }
  return SharedLibrary(handle, soname);
}

void* SharedLibrary::find(const char* name, std::string& error) const {
  dlerror();
  void* symbol = dlsym(handle_, name);
  if (!symbol) error = std::string(soname_) + " has no function " + name;
  return symbol;
}

std::filesystem::path SharedLibrary::fileHolding(const char* name) const {
  Dl_info info{};
  void* symbol = dlsym(handle_, name);
  if (!symbol || dladdr(symbol, &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

}  // namespace engine
