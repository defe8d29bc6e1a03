#pragma once
// The benchmark program replaces the global operator new and delete with ones that count the
// allocations made, so that a benchmark can say how many a frame makes. The blocks the scene's
// objects and components take from their pool (engine/core/BlockPool.h) count as allocations too.
#include <cstdint>

namespace bench_support {

// Allocations through operator new on the calling thread since it started, and blocks taken
// from the scene's pool.
std::uint64_t allocationsSoFar();

}  // namespace bench_support
