/*
 * Checks the map that turns coil loading times into crankshaft angles: the points on its speed
 * axis, the ceiling of its cells and the validity of its layout. Most tests go from loading times
 * to a map through BuildCoilMap() and CheckMapLayout(). The last one goes the other way and reads
 * times back from hand-made words.
 */
#include "VlyMis/CoilMap.h"
#include "tests/support/PluginTest.h"

namespace tarvic::mis {
namespace {

using enum IgnitionLayout;
using standin::MapWords;
using testing::ElementsAreArray;

// value() throws when the layout check refuses the map, which fails the calling test.
CalMapImage Built(const CoilLoading& loading) { return CheckMapLayout(BuildCoilMap(loading)).value(); }

// The expected points fit 120,000,000 / (time + 750), rounded down: 3000 gives 32000 for
// FullStatic. TwinSpark halves that, Distributed divides it by the cylinder count, and 65535 is
// the ceiling. Equal times share one point.
TEST(CoilMap, SpeedAxisHoldsEachLimitOnce) {
    const struct {
        CoilLoading loading;
        Words speeds;
    } cases[] = {
        {{{5600, 4000, 3000, 2400, 2000}, FullStatic}, {100, 1000, 18897, 25263, 32000, 38095, 43636}},
        {{{5600, 4000, 3000, 2400, 2000}, TwinSpark}, {100, 1000, 9448, 12631, 16000, 19047, 21818}},
        {{{4000, 4000, 3000, 3000, 1000}, std::nullopt}, {100, 1000, 25263, 32000, 65535}},
        {{{0, 0, 0, 0, 0}, FullStatic}, {100, 1000, 65535}},
        {{{10000, 3000, 3000, 3000, 3000}, Distributed, 4}, {100, 1000, 2790, 8000}},
        // A limit of 1000 rpm or less adds no point.
        {{{10000, 9250, 9240, 4250, 4250}, Distributed, 12}, {100, 1000, 1001, 2000}},
        {{{10000, 10000, 9500, 9250, 9250}, Distributed, 12}, {100, 1000}},
    };
    for (const auto& [loading, speeds] : cases) {
        const CalMapImage map = Built(loading);
        EXPECT_THAT(map.VerticalAxis(), ElementsAreArray(speeds));
    }
}

TEST(CoilMap, CellsStopAtTwoRevolutions) {
    const CalMapImage map = Built({{10000, 2000, 1831, 1830, 0}, FullStatic});
    // 32768 is one revolution, and 10000 µs at 100 rpm is 1/60 of it.
    EXPECT_EQ(map.Cell(0, 0), 546);
    // At 65535 rpm two revolutions last about 1831 µs, so 1830 is the first time below the
    // ceiling.
    EXPECT_THAT(map.Cells().last(5), ElementsAreArray({65535, 65535, 65535, 65500, 0}));
}

TEST(CoilMap, EveryMapPassesTheLayoutCheck) {
    // Each side of both speed limits, in every order that the dialog lets through.
    const std::array<uint32_t, 6> choices{10000, 9250, 9240, 1082, 1081, 0};
    int built = 0;
    for (size_t code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        LoadingTimes times;
        for (size_t i = 0, rest = code; i < times.size(); ++i, rest /= 6) times[i] = choices[rest % 6];
        if (!AreInOrder(times)) continue;
        // The other layouts count as one and two cylinders.
        for (uint32_t cylinders = 1; cylinders <= 12; ++cylinders, ++built) {
            ASSERT_TRUE(CheckMapLayout(BuildCoilMap({times, Distributed, cylinders})))
                << testing::PrintToString(times) << cylinders;
        }
    }
    // Five values out of six, repeats allowed and one order each, make 252 sets. Without this
    // count a filter that rejects everything would pass.
    EXPECT_EQ(built, 252 * 12);
}

TEST(CoilMap, StartTimesComeFromTheFirstRowOf3000RpmOrMore) {
    const Words voltages{8000, 10000, 12000, 14000, 16000};
    const struct {
        Words speeds;
        Words voltages;
        LoadingTimes times;
    } cases[] = {
        {{2999, 6000, 9000}, voltages, {1000, 1000, 1000, 1000, 1000}},
        {{100, 3000}, {8000, 11000, 12000}, {2000, 10000, 2000, 10000, 10000}},
        {{100, 6000}, {8000, 10000, 12000, 14000, 15000, 16000}, {1000, 1000, 1000, 1000, 10000}},
        {{100, 2999}, voltages, {10000, 10000, 10000, 10000, 10000}},
    };
    for (const auto& each : cases) {
        // 3277 is a tenth of a revolution, or 2000 µs at 3000 rpm. A voltage not found in the
        // first five columns gives 10000.
        const Words map = MapWords(each.speeds, each.voltages, [](size_t row, size_t) { return row == 1 ? 3277 : 9; });
        EXPECT_EQ(InitTimes(CheckMapLayout(map).value()), each.times);
    }
}

}  // namespace
}  // namespace tarvic::mis
