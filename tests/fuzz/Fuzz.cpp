/*
 * Each input from libFuzzer drives one storm on a fresh host and user; faults go to stderr, then
 * the abort marks a crash.
 */
#include <cstdio>
#include <cstdlib>

#include "tests/validator/Trial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarvic::standin;
    CStandInHost host;
    CUser user(host);
    const tarvic::NameList faults = RunStorm(host, user, Choices({data, data + size}));
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty()) std::abort();
    return 0;
}
