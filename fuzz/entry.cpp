// A libFuzzer program for one target of targets/FuzzTargets.h, named by TARVELO_FUZZ_TARGET.
#include "targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzing::TARVELO_FUZZ_TARGET(data, size);
}
