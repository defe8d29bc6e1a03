#pragma once
// Runs one piece of drawing over horizontal bands of the window on a few threads at once: each
// row of pixels is written by one thread only, and drawing a full screen in software is bound by
// how fast one core moves memory.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RowBands {
 public:
  using Work = std::function<void(int firstRow, int lastRow)>;

  // `bands` pieces at most, the calling thread drawing one of them; 1 draws on the caller alone.
  // The other threads start with the first run: a frame too small for bands never needs them.
  explicit RowBands(int bands) : bands_(bands < 1 ? 1 : bands) {}
  ~RowBands();
  RowBands(const RowBands&) = delete;
  RowBands& operator=(const RowBands&) = delete;

  // Splits the rows [firstRow, lastRow) into bands and returns once `work` has drawn all of them.
  void run(int firstRow, int lastRow, const Work& work);
  int bands() const { return bands_; }

 private:
  void serve(int band);
  void draw(int band) const;

  int bands_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  const Work* work_ = nullptr;
  int firstRow_ = 0, lastRow_ = 0;
  unsigned long round_ = 0;  // counts runs, so a worker knows a new one from the last
  int busy_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
