#pragma once
// Handles to scene objects and components that read as null once their target is destroyed.
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// The shared liveness flag of one object or component. Handles keep it, not the target.
struct Lifetime {
  bool alive = true;
};

// Base of everything a Ref can point to. A copy is a new thing with its own lifetime.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) : lifetime_(std::make_shared<Lifetime>()) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { lifetime_->alive = false; }

  bool alive() const { return lifetime_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

 protected:
  friend class Scene;
  void markDestroyed() { lifetime_->alive = false; }

 private:
  std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return lifetime_ && lifetime_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
