#pragma once
// A shared library opened by its soname while the program runs, for a library that only some
// runs need: the program starts without it and opens it at its first use. It stays loaded until
// the program ends, so functions bound from it never dangle.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // The library, or nothing with `error` set to the system loader's reason.
  static std::optional<SharedLibrary> open(const char* soname, std::string& error);

  // Points `slot` at the library's function `name`; false, with `error` set, when it has none.
  template <typename Function>
  bool bind(Function*& slot, const char* name, std::string& error) const {
    slot = reinterpret_cast<Function*>(find(name, error));
    return slot != nullptr;
  }
  // The file that holds the function `name` as this library finds it (its own file, or one of
  // the libraries it needs); empty when there is no such function.
  std::filesystem::path fileHolding(const char* name) const;

 private:
  SharedLibrary(void* handle, const char* soname) : handle_(handle), soname_(soname) {}
  void* find(const char* name, std::string& error) const;

  void* handle_;
  const char* soname_;
};

// A table of functions bound from one library once, or why it could not be.
template <typename Table>
class FunctionTable {
 public:
  // Opens `soname` and fills the table with `bindAll(library, table, reason)`; `what` names the
  // library in the one line a failure gives ("the sound library").
  template <typename BindAll>
  FunctionTable(const char* soname, const char* what, BindAll bindAll) {
    std::string reason;
    const std::optional<SharedLibrary> library = SharedLibrary::open(soname, reason);
    Table table{};
    if (library && bindAll(*library, table, reason))
      functions_ = table;
    else
      error_ = std::string(what) + " could not be loaded (" + reason + ")";
  }

  // The table; null, with `error` set, when the library or one of its functions is missing.
  const Table* get(std::string& error) const {
    if (!functions_) error = error_;
    return functions_ ? &*functions_ : nullptr;
  }

 private:
  std::optional<Table> functions_;
  std::string error_;
};

}  // namespace engine
