/*
 * Hands each libFuzzer input to frames() and returns its result.
 */
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zt::fuzz::frames(data, size);
}
