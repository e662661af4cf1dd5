/*
 * Calls the layout check and the interpolation of a loading time map directly, with no host or
 * dialog. Map builds a table's words from two axes and their cells. CheckMapLayout turns these
 * into an optional map, which InterpolateLoadingTime then reads at 3000 rpm and a given voltage.
 */
#include "VlyTmo/LoadingTime.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::tmo {
namespace {

Words Map(const Words& speeds, const Words& voltages, const Words& cells, uint16_t modes = 0) {
    // Cells are listed row by row, with a row for each speed and a column for each voltage: with
    // two voltages, row 1, column 0 is cell 2.
    const auto cell = [&](size_t row, size_t column) { return cells.at(row * voltages.size() + column); };
    return MapWords(speeds, voltages, cell, modes);
}

TEST(MapLayout, LengthHasToAgreeWithTheCounts) {
    const Words sound = Map({1000, 3000}, {12000}, {1, 2});
    const auto with = [&](size_t word, uint16_t value) {
        Words map = sound;
        map[word] = value;
        return map;
    };
    EXPECT_TRUE(CheckMapLayout(sound));
    for (const Words& map : {Words(), Sized({1, 1}), with(0, 26), with(1, 1), with(2, 2), with(1, 0xFFFF),
                             Map({}, {12000}, {}), Map({3000}, {}, {})}) {
        EXPECT_FALSE(CheckMapLayout(map)) << testing::PrintToString(map);
    }
}

TEST(MapLayout, OnlyInterpolatedAxesHaveToIncrease) {
    // 0x8000 is above 1 only as an unsigned number; read as signed, this axis would fall.
    const Words increasing{1, 0x8000};
    const Words cells(4);
    // Bits 1 and 4 make the speed axis work in steps, bits 2 and 8 the voltage axis. A stepped
    // axis may repeat or fall, unless Increasing::BothAxes is asked for.
    for (uint16_t modes = 0; modes < 16; ++modes) {
        SCOPED_TRACE(modes);
        EXPECT_TRUE(CheckMapLayout(Map(increasing, increasing, cells, modes), Increasing::BothAxes));
        for (const Words& axis : {Words{5, 5}, Words{5, 4}}) {
            EXPECT_EQ(CheckMapLayout(Map(axis, increasing, cells, modes)).has_value(), (modes & 0x5) != 0);
            EXPECT_EQ(CheckMapLayout(Map(increasing, axis, cells, modes)).has_value(), (modes & 0xA) != 0);
            EXPECT_FALSE(CheckMapLayout(Map(axis, increasing, cells, modes), Increasing::BothAxes));
            EXPECT_FALSE(CheckMapLayout(Map(increasing, axis, cells, modes), Increasing::BothAxes));
        }
    }
}

TEST(LoadingTime, IsTheCellAt3000RpmAndTheSupplyVoltage) {
    // 8192 stands for 5000 microseconds.
    const auto square = [](const Words& speeds, uint16_t modes = 0) {
        return Map(speeds, {10000, 14000}, {2 * 8192, 8192, 6 * 8192, 3 * 8192}, modes);
    };
    // In "both axes", 3000 rpm and 11000 mV each lie a quarter of the way along: the rows give
    // 8750 and 26250 microseconds, and a quarter between them is 13125. In the truncation case,
    // 8192 less two thirds stays 8192, thus 5000; rounding down would give 4999.
    const struct {
        const char* what;
        Words map;
        int32_t millivolts;
        int microseconds;
    } cases[] = {
        {"one full cell", Map({500}, {500}, {65535}), 12000, 39999},
        {"both axes", square({2000, 6000}), 11000, 13125},
        {"below the voltages", square({2000, 6000}), 9000, 15000},
        {"a negative voltage", square({2000, 6000}), -1, 15000},
        {"above the voltages", square({2000, 6000}), 65536 + 11000, 7500},
        {"below the speeds", square({3001, 6000}), 10000, 10000},
        {"above the speeds", square({1000, 2000}), 10000, 30000},
        {"lower speed", square({2000, 6000}, 1), 10000, 10000},
        {"upper speed", square({2000, 6000}, 4), 10000, 30000},
        {"lower goes before upper", square({2000, 6000}, 1 | 4), 10000, 10000},
        {"upper, but on the point", square({3000, 6000}, 4), 10000, 10000},
        {"lower voltage", square({3000, 6000}, 2), 13999, 10000},
        {"upper voltage", square({3000, 6000}, 8), 10001, 5000},
        {"steps out of order", square({2500, 2000}, 1), 10000, 30000},
        {"a fall truncates towards zero", Map({3000}, {0, 3}, {8192, 8191}), 2, 5000},
        {"a product beyond 31 bits", Map({3000}, {0, 65535}, {0, 65535}), 57344, 35000},
    };
    for (const auto& [what, map, millivolts, microseconds] : cases) {
        EXPECT_EQ(tarvic::tmo::InterpolateLoadingTime(CheckMapLayout(map).value(), millivolts), microseconds) << what;
    }
}

}  // namespace
}  // namespace tarvic::standin::tmo
