#pragma once
// The operations of one component class that can be called by name.
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class Component;

class CallTable {
 public:
  using Operation = std::function<void(Component&)>;

  void add(const std::string& name, Operation operation) { operations_.try_emplace(name, std::move(operation)); }
  // Null when the class registered no operation of that name. An operation found stays where it
  // is for as long as the table lives: operations are only ever added.
  const Operation* find(const std::string& name) const {
    auto found = operations_.find(name);
    return found == operations_.end() ? nullptr : &found->second;
  }

 private:
  std::unordered_map<std::string, Operation> operations_;
};

}  // namespace engine
