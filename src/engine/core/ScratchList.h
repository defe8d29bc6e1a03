#pragma once
// A list for the length of one call that keeps its room for the next: a frame that shows, hides
// or messages objects allocates nothing once the lists have grown. Calls may nest (a hook that
// shows another object); each level has a list of its own.
#include <memory>
#include <vector>

namespace engine {

template <class T>
class ScratchList {
 public:
  ScratchList() : list_(take()) {}
  ~ScratchList() {
    list_->clear();
    --depth();
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  std::vector<T>& operator*() { return *list_; }
  std::vector<T>* operator->() { return list_; }

 private:
  static std::vector<std::unique_ptr<std::vector<T>>>& levels() {
    static thread_local std::vector<std::unique_ptr<std::vector<T>>> kept;
    return kept;
  }
  static size_t& depth() {
    static thread_local size_t level = 0;
    return level;
  }
  static std::vector<T>* take() {
    auto& kept = levels();
    if (depth() == kept.size()) kept.push_back(std::make_unique<std::vector<T>>());
    return kept[depth()++].get();
  }

  std::vector<T>* list_;
};

}  // namespace engine
