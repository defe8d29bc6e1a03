#pragma once
// The base of every game component: gives the class its own table of operations callable by
// name and the copy used when an object is cloned.
#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class Self>
class Behaviour : public Component {
 public:
  const CallTable* callTable() const override { return &calls(); }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }

 protected:
  // Registers an operation under a name, once per class; later registrations of a name are ignored.
  template <class Method>
  static void invokable(const std::string& name, Method method) {
    calls().add(name, [method](Component& component) { (static_cast<Self&>(component).*method)(); });
  }

 private:
  static CallTable& calls() {
    static CallTable table;
    return table;
  }
};

}  // namespace engine
