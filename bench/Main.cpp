/*
 * Registers the opening benchmarks by hand, then runs all; unrecognized arguments exit with 2.
 */
#include <benchmark/benchmark.h>

#include "bench/OpeningBench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    tarvic::standin::RegisterOpeningBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
}
