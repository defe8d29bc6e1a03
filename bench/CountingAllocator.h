#pragma once
// The benchmark program replaces the global operator new and delete with ones that count the
// allocations made, so that a benchmark can say how many a frame makes.
#include <cstdint>

namespace bench_support {

// Allocations through operator new on the calling thread since it started.
std::uint64_t allocationsSoFar();

}  // namespace bench_support
