/*
 * Each run publishes its rows under the mutex and raises a round number that wakes the workers;
 * the caller draws band 0 itself, then waits until the busy count falls to zero.
 */
#include "engine/render/RowBands.h"

namespace engine {

RowBands::~RowBands() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RowBands::draw(int band) const {
  const int rows = lastRow_ - firstRow_, count = bands();
  // Neighbouring bands share a boundary, so no row is missed or drawn twice: 10 rows in 4 bands
  // split at 0, 2, 5, 7 and 10.
  const int top = firstRow_ + rows * band / count, bottom = firstRow_ + rows * (band + 1) / count;
  if (top < bottom) (*work_)(top, bottom);
}

void RowBands::serve(int band) {
  // Starting from 0 lets a thread that gets going only after the round was raised still draw it.
  unsigned long seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      started_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    draw(band);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    finished_.notify_one();
  }
}

void RowBands::run(int firstRow, int lastRow, const Work& work) {
  if (firstRow >= lastRow) return;
  for (int band = static_cast<int>(workers_.size()) + 1; band < bands_; ++band)
    workers_.emplace_back([this, band] { serve(band); });
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work_ = &work;
    firstRow_ = firstRow;
    lastRow_ = lastRow;
    busy_ = static_cast<int>(workers_.size());
    ++round_;
  }
  started_.notify_all();
  draw(0);
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return busy_ == 0; });
  work_ = nullptr;
}

}  // namespace engine
