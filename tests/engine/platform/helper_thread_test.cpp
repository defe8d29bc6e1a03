#include "engine/platform/HelperThread.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <thread>

// The constructor returns while the work still waits, which only another thread can do, and the
// destructor waits for the work's end.
TEST(HelperThread, RunsItsWorkBesideTheCreatorAndIsWaitedFor) {
  std::atomic<bool> released{false};
  std::atomic<int> runs{0};
  {
    engine::HelperThread helper([&] {
      while (!released) std::this_thread::yield();
      ++runs;
    });
    EXPECT_EQ(runs, 0);
    released = true;
  }
  EXPECT_EQ(runs, 1);
}

// Started away from its creator's core, the helper then runs where its creator may: on all of
// the creator's cores, and on no other.
TEST(HelperThread, TheWorkRunsOnTheCoresItsCreatorMay) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < 2; ++core)
    if (CPU_ISSET(core, &all)) {
      CPU_SET(core, &two);
      ++taken;
    }
  for (const cpu_set_t& creators : {all, two}) {
    SCOPED_TRACE(CPU_COUNT(&creators));
    ASSERT_EQ(sched_setaffinity(0, sizeof creators, &creators), 0);
    cpu_set_t helpers;
    CPU_ZERO(&helpers);
    { engine::HelperThread helper([&] { sched_getaffinity(0, sizeof helpers, &helpers); }); }
    EXPECT_TRUE(CPU_EQUAL(&helpers, &creators));
  }
  sched_setaffinity(0, sizeof all, &all);
}
