/*
 * Checks which pixels a DamageRegion holds, first after two frames of steps are compared through
 * addChanges, then after rectangles are added one by one. In the first test each letter has a
 * square of its own, so the region can be read back as a string of letters. Both tests check that
 * the region's rectangles stay disjoint.
 */
#include "engine/render/DamageRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DamageRegion;

// A frame of steps named by letters; step `c` reaches the 10 x 10 square at column c - 'a'.
SDL_Rect reachOf(char step) { return {(step - 'a') * 10, 0, 10, 10}; }

// The letters whose squares the region holds, in order.
std::string damagedSteps(const DamageRegion& region) {
  std::string steps;
  for (char step = 'a'; step <= 'z'; ++step) {
    const SDL_Rect square = reachOf(step);
    // Squares that only share an edge do not intersect for SDL: a rectangle over b, x from 10 to
    // 20, reports neither a nor c. One stretched over an unchanged letter would report that letter
    // too.
    for (const SDL_Rect& rect : region.rects())
      if (SDL_HasIntersection(&rect, &square) == SDL_TRUE) {
        steps += step;
        break;
      }
  }
  return steps;
}

bool anyOverlap(const DamageRegion& region) {
  const std::vector<SDL_Rect>& rects = region.rects();
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j)
      if (SDL_HasIntersection(&rects[i], &rects[j]) == SDL_TRUE) return true;
  return false;
}

TEST(DamageRegion, StepsThatDifferOrMoveInEitherFrameAreDamaged) {
  struct Case {
    const char* what;
    std::string earlier, later;  // a step is the same in both frames when its letter is
    std::string damaged;
  };
  // A changed step damages both where it was and where it is now: abcd to abxd gives c and x. The
  // letters come out alphabetically, as damagedSteps scans from a to z.
  const Case cases[] = {
      {"the same frame", "abcd", "abcd", ""},
      {"one step changed", "abcd", "abxd", "cx"},
      {"a step added at the end", "abc", "abcd", "d"},
      {"a step gone from the start", "abcd", "bcd", "a"},
      {"a step added between: the steps after it match from the end", "abcdef", "abxcdef", "x"},
      {"two steps in the other order", "abcd", "acbd", "bc"},
      {"two changed among same ones", "abcdefg", "abxdyfg", "cexy"},
  };
  for (const Case& c : cases) {
    DamageRegion region;
    region.addChanges(
        c.earlier.size(), c.later.size(), [&](size_t i, size_t j) { return c.earlier[i] == c.later[j]; },
        [&](size_t i) { return reachOf(c.earlier[i]); }, [&](size_t j) { return reachOf(c.later[j]); });
    EXPECT_EQ(damagedSteps(region), c.damaged) << c.what;
    EXPECT_FALSE(anyOverlap(region)) << c.what;
  }
}

TEST(DamageRegion, RectanglesNeverOverlapAndStayFewYetHoldEveryPixelAdded) {
  DamageRegion region;
  std::vector<SDL_Rect> added;
  // Scattered squares, some overlapping, more than the region keeps apart.
  for (int i = 0; i < 40; ++i) {
    // Square 1 is 30 x 30 at (37, 53) and square 14 is 20 x 60 at (18, 42): they share column 37.
    const SDL_Rect square{(i * 37) % 500, (i * 53) % 700, 20 + i % 7 * 10, 20 + i % 5 * 10};
    added.push_back(square);
    region.add(square);
    ASSERT_FALSE(anyOverlap(region)) << "after square " << i;
  }
  EXPECT_LE(region.rects().size(), 8u);
  for (const SDL_Rect& square : added)
    for (int y = square.y; y < square.y + square.h; y += 3)
      for (int x = square.x; x < square.x + square.w; x += 3) {
        const SDL_Point point{x, y};
        bool held = false;
        for (const SDL_Rect& rect : region.rects()) held = held || SDL_PointInRect(&point, &rect) == SDL_TRUE;
        ASSERT_TRUE(held) << x << "," << y;
      }
  region.limitTo({0, 0, 100, 100});
  for (const SDL_Rect& rect : region.rects())
    EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= 100 && rect.y + rect.h <= 100);
}

}  // namespace
