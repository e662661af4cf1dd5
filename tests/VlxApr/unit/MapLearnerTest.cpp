/*
 * Feeds records to a MapLearner and compares the time and quality cells that result, after first
 * testing the axis positions a record is rated by. The fixed cases each build small maps with
 * MapsOf, pass records to LearnRecord and read the cells back through Times and Qualities. State
 * inside the learner carries over between records, so the dwell test depends on the order of its
 * calls. The closing random run has no expected results and tests rules that must hold after each
 * step.
 */
#include "VlxApr/MapLearner.h"

#include <algorithm>
#include <random>
#include <set>

#include "VlxApr/AxisPosition.h"
#include "tests/support/PluginTest.h"

namespace tarvic::apr {
namespace {

using testing::ElementsAre;

constexpr uint16_t kExact = 0x8000;
// A correction below kExact lengthens the time, by 1/2048 of it per unit: 1024 below makes 1024
// into 1536, and 100 above makes 4000 into 3805.
constexpr uint16_t kHalfAsLongAgain = kExact - 1024;

// The cells are given row by row.
LearningMaps MapsOf(const Words& speeds, const Words& loads, const Words& times, const Words& qualities) {
    const auto map = [&](const Words& cells) {
        // Speeds pick the row and loads the column; at() throws when a test lists too few cells.
        return standin::MapWords(speeds, loads, [&](size_t i, size_t j) { return cells.at(i * loads.size() + j); });
    };
    return LearningMaps::From(map(times), map(qualities)).value();
}

LearningRecord Steady(uint16_t speed, uint16_t load, uint16_t correction) {
    return {{speed, speed, speed}, {load, load, load}, correction};
}

Words Cells(const CalMapImage& map) { return {map.Cells().begin(), map.Cells().end()}; }
Words Times(const MapLearner& learner) { return Cells(learner.Maps().times); }
Words Qualities(const MapLearner& learner) { return Cells(learner.Maps().qualities); }

TEST(AprAxis, PlacesAValueInHalfSteps) {
    // The points sit at half steps 0, 2 and 4, with odd positions between them and outer ones
    // beyond the ends. A value exactly 50 away still counts as on the point between points (1050,
    // 1951) but not beyond the ends (950, 2110). The windows of 2001 and 2060 overlap, so their
    // midpoint, rounded down to 2030, divides them and position 3 never occurs there.
    const Words axis{1000, 2001, 2060};
    const struct {
        int value, position, nearest, distance;
    } cases[] = {
        {0, -2, 0, 2},   {901, -1, 0, 1}, {950, -1, 0, 1}, {951, 0, 0, 0},  {1050, 0, 0, 0},
        {1051, 1, 0, 1}, {1499, 1, 0, 1}, {1500, 1, 1, 1}, {1950, 1, 1, 1}, {1951, 2, 1, 0},
        {2029, 2, 1, 0}, {2030, 4, 2, 0}, {2109, 4, 2, 0}, {2110, 5, 2, 1}, {9000, 6, 2, 2},
    };
    for (const auto& [value, position, nearest, distance] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(AxisHalfPosition(axis, value, 50), position);
        EXPECT_EQ(NearestBreakpoint(axis, value, 50).index, nearest);
        EXPECT_EQ(NearestBreakpoint(axis, value, 50).distance, distance);
    }
}

TEST(AprLearner, RatesARecordAndCorrectsItsCell) {
    // The expected qualities fit 5000 less the squares of the half steps strayed, capped at 4999;
    // 5000 takes a confirmation within 41 units of kExact. In the straying case 2940 to 4000 spans
    // positions -1 to 2 and 160 to 1000 spans 0 to 2, giving 5000 - 9 - 4 = 4987.
    const struct {
        const char* what;
        LearningRecord record;
        uint16_t qualityBefore, quality, time;
    } cases[] = {
        {"a first perfect record", Steady(3000, 160, kExact + 100), 4998, 4999, 3805},
        {"a confirmation", Steady(3000, 160, kExact - 41), 4999, 5000, 4080},
        {"too far off to confirm", Steady(3000, 160, kExact + 42), 4999, 4999, 3918},
        {"worse than the cell", Steady(3000, 160, kExact + 42), 5000, 5000, 4000},
        {"the tolerance at this load is 11", Steady(3051, 172, kExact), 0, 4998, 4000},
        {"strayed by 3 and 2 half steps", {{2940, 4000, 3000}, {160, 1000, 171}, kExact}, 0, 4987, 4000},
        {"at 1000 the tolerance is 25", {{3000, 3000, 3000}, {160, 974, 160}, kExact}, 0, 4999, 4000},
        {"never below the shortest time", Steady(3000, 160, 0xFFFF), 0, 4999, 100},
        {"never above the engine's cycle", Steady(3000, 160, 0), 0, 4999, 40000},
    };
    for (const auto& [what, record, qualityBefore, quality, time] : cases) {
        SCOPED_TRACE(what);
        MapLearner learner(MapsOf({3000, 4000}, {160, 1000}, Words(4, 4000), {qualityBefore, 0, 0, 0}));
        learner.LearnRecord(record);
        // Lines of two points take no propagation.
        EXPECT_THAT(Qualities(learner), ElementsAre(quality, 0, 0, 0));
        EXPECT_THAT(Times(learner), ElementsAre(time, 4000, 4000, 4000));
    }
}

TEST(AprLearner, HalvesTheCorrectionsWhileTheEngineDwellsOnACell) {
    MapLearner learner(MapsOf({1000}, {400, 800}, {1024, 1024}, {0, 5000}));
    const auto timeAfter = [&](uint16_t load, uint16_t correction) {
        // Reloading unchanged maps must not make the learner forget which cell the engine dwells
        // on.
        learner.Load(learner.Maps());
        learner.LearnRecord(Steady(1000, load, correction));
        return Times(learner)[0];
    };
    EXPECT_EQ(timeAfter(400, kHalfAsLongAgain), 1536);
    // A repeat on the same cell applies half the correction, a quarter instead of a half: 1536 +
    // 384 = 1920. The third record is halved just once too, giving 2400.
    EXPECT_EQ(timeAfter(400, kHalfAsLongAgain), 1920);
    timeAfter(800, kHalfAsLongAgain);  // ignored, so the engine has not moved
    EXPECT_EQ(timeAfter(400, kHalfAsLongAgain), 2400);
    // An exact record is accepted even by the cell at 5000, so this one does count as a move and
    // the next correction is whole again.
    timeAfter(800, kExact);
    EXPECT_EQ(timeAfter(400, kHalfAsLongAgain), 3600);

    // Cell 0 keeps its time and quality here; the other cell's quality falling from 5000 to 0 is
    // enough to end the halving.
    learner.Load(MapsOf({1000}, {400, 800}, {3600, 1024}, {4999, 0}));
    EXPECT_EQ(timeAfter(400, kHalfAsLongAgain), 5400) << "an edit of the qualities starts afresh";
}

TEST(AprLearner, PropagatesAlikeAlongBothAxesInBothDirections) {
    // New times lie on a straight line over the axis values, not the indices. In the first case
    // the source at 400 rises to 3000, so the cell at 200 gets 1667 on the way to 1000 at 100.
    // Qualities drop by 4 one cell away and by 16 two away, unless the old one is higher. In the
    // third case the line from 3000 through the anchor's 1500 would reach -500 at 800, hence the
    // floor of 100.
    struct Case {
        const char* what;
        size_t source;
        Words times, qualities, newTimes, newQualities;
    };
    // clang-format off
    const Case cases[] = {
        {"towards the edges' own times", 2,
         {1000, 2000, 2000, 2000, 2000}, {   0,    0,    0,    0,    0},
         {1000, 1667, 3000, 2750, 2000}, {4983, 4995, 4999, 4995, 4983}},
        {"the slope from a known cell is carried on", 2,
         {1000, 1667, 2000, 2000, 2000}, {4999,    0,    0,    0,    0},
         {1000, 1667, 3000, 3666, 5666}, {4999, 4995, 4999, 4995, 4983}},
        {"up the qualities to the anchor, and on beyond it", 0,
         {2000,  900, 1500,  900,  900}, {   0, 4996, 4997, 4993,    0},
         {3000, 2500, 1500, 1000,  100}, {4999, 4996, 4997, 4993, 4981}},
        {"not beyond the anchor when something is known there", 0,
         {2000,  900, 1500,  900,  900}, {   0, 4996, 4997, 4994,    0},
         {3000, 2500, 1500,  900,  900}, {4999, 4996, 4997, 4994,    0}},
        {"not over a cell that was measured well", 0,
         {2000,  900, 1500,  900,  900}, {   0, 4998, 4999,    0,    0},
         {3000,  900, 1500,  900,  900}, {4999, 4998, 4999,    0,    0}},
    };
    // clang-format on
    for (const Case& line : cases) {
        for (const int orientation : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(line.what) + ", orientation " + std::to_string(orientation));
            const bool mirrored = orientation & 1;
            const bool alongRow = orientation & 2;
            const auto turned = [&](const Words& w) { return mirrored ? Words(w.rbegin(), w.rend()) : w; };
            // The mirrored axis is 1000 minus each point, which keeps the spacing, so one set of
            // expected values serves all four orientations.
            const Words axis = mirrored ? Words{200, 500, 600, 800, 900} : Words{100, 200, 400, 500, 800};
            const uint16_t point = turned(axis)[line.source];
            MapLearner learner(MapsOf(alongRow ? Words{point} : axis, alongRow ? axis : Words{point},
                                      turned(line.times), turned(line.qualities)));

            learner.LearnRecord(Steady(point, point, kHalfAsLongAgain));

            EXPECT_EQ(turned(Times(learner)), line.newTimes);
            EXPECT_EQ(turned(Qualities(learner)), line.newQualities);
        }
    }
}

TEST(AprLearner, ChangedRowsSpreadTheirTimeWithinTheirOwnLimit) {
    // The limit is 120000000 / rpm: 65502 at 1832 and 15000 at 8000. At 1831 it would be 65538,
    // more than a word holds, so 65535 applies.
    MapLearner learner(MapsOf({1831, 1832, 8000}, {400, 600, 800}, Words(9, 65535), Words(9, 0)));

    learner.LearnRecord(Steady(1831, 400, kExact));

    EXPECT_THAT(Times(learner), ElementsAre(65535, 65535, 65535, 65502, 65502, 65502, 15000, 15000, 15000));
    EXPECT_THAT(Qualities(learner), ElementsAre(4999, 4995, 4983, 4995, 4991, 4979, 4983, 4979, 4967));
}

TEST(AprLearner, InterpolationDoesNotOverflowOnAWideAxis) {
    // The middle cell needs 64900 * 59900, about 3.9 billion, which is too large for a signed
    // 32-bit product.
    MapLearner learner(MapsOf({1000}, {100, 60000, 65000}, {100, 100, 65000}, Words(3, 0)));
    learner.LearnRecord(Steady(1000, 100, kExact));
    EXPECT_THAT(Times(learner), ElementsAre(100, 60000, 65000));
}

TEST(AprLearner, SlowerRowsBorrowTheirHighLoadsFromTheBestRow) {
    // The slower row scales the best row's times by the ratio at the learned load. With 1000 /
    // 3000, 4000 becomes 1333; with 1000 / 251, just under four, it becomes 15936. At 1000 / 250
    // the ratio is exactly four, so the row falls back on ordinary propagation, as its last
    // quality of 4983 shows.
    const struct {
        uint16_t bestTime;
        Words times, qualities;
    } cases[] = {
        {3000, {1000, 1333, 1999}, {4999, 4995, 4995}},
        {251, {1000, 15936, 23904}, {4999, 4995, 4995}},
        // A ratio of four or more is not believed.
        {250, {1000, 1000, 1000}, {4999, 4995, 4983}},
    };
    for (const auto& [bestTime, times, qualities] : cases) {
        const Words bestTimes{bestTime, 4000, 6000};
        const Words bestQualities(3, 4999);
        MapLearner learner(MapsOf({2000, 3000}, {400, 600, 800}, standin::Joined({Words(3, 1000), bestTimes}),
                                  standin::Joined({Words(3, 0), bestQualities})));

        learner.LearnRecord(Steady(2000, 400, kExact));

        EXPECT_EQ(Times(learner), standin::Joined({times, bestTimes}));
        EXPECT_EQ(Qualities(learner), standin::Joined({qualities, bestQualities}));
    }
}

class AprRandomRun : public testing::Test {
protected:
    // The bound must not be zero; 65536 gives the full range of a word.
    uint16_t Below(uint32_t bound) { return static_cast<uint16_t>(random_() % bound); }
    uint32_t AnyScale() { return std::array{40U, 600U, 9000U, 65536U}[Below(4)]; }

    Words RandomWords(size_t count, uint32_t bound) {
        Words words(count);
        std::ranges::generate(words, [&] { return Below(bound); });
        return words;
    }

    Words RandomAxis() {
        const size_t count = 1 + Below(9);
        const Words words = RandomWords(count, AnyScale());
        // The set sorts the points and drops duplicates, so an axis has one to nine rising points.
        const std::set<uint16_t> points(words.begin(), words.end());
        return {points.begin(), points.end()};
    }

    LearningRecord::Reading RandomReading(const Words& axis) {
        const uint16_t point = axis[Below(axis.size())];
        // Half the readings sit steadily on a breakpoint, so that good records occur often among
        // the wild ones.
        if (Below(2)) return {point, point, point};
        return {Below(65536), Below(65536), Below(AnyScale())};
    }

    static void ExpectSoundStep(const LearningMaps& before, const LearningMaps& after) {
        for (const auto map : {&LearningMaps::times, &LearningMaps::qualities}) {
            const Table& words = (after.*map).AsTable();
            ASSERT_EQ(words.size(), (before.*map).AsTable().size());
            // The cells end the table, so this compares everything ahead of them, axes included.
            ASSERT_TRUE(std::equal(words.begin(), words.end() - std::ssize((after.*map).Cells()),
                                   (before.*map).AsTable().begin()));
        }
        for (size_t cell = 0; cell < after.times.Cells().size(); ++cell) {
            const int rpm = after.times.VerticalAxis()[cell / after.times.Columns()];
            const Range limits{100, rpm > 1831 ? 120'000'000 / rpm : 65535};
            const int time = after.times.Cells()[cell];
            // Random starting times may lie outside the limits, so an untouched cell is accepted
            // as it is.
            ASSERT_TRUE(time == before.times.Cells()[cell] || limits.Contains(time)) << time << " at " << rpm;
            ASSERT_TRUE(Range(before.qualities.Cells()[cell], 5000).Contains(after.qualities.Cells()[cell]));
        }
    }

private:
    // Default seeding repeats the same sequence on each execution, so a reported run and step can
    // be reproduced.
    std::mt19937 random_;
};

TEST_F(AprRandomRun, KeepsTimesWithinLimitsQualitiesRisingAndAxesAsTheyAre) {
    for (int run = 0; run < 100; ++run) {
        const Words speeds = RandomAxis();
        const Words loads = RandomAxis();
        const Words times = RandomWords(speeds.size() * loads.size(), AnyScale());
        // Even runs start with all qualities at 0, odd ones with values from 0 to 5000.
        MapLearner learner(MapsOf(speeds, loads, times, RandomWords(times.size(), run % 2 ? 5001 : 1)));
        for (int step = 0; step < 150; ++step) {
            const LearningMaps before = learner.Maps();
            const uint32_t scale = AnyScale();
            // Scale 40 keeps the correction within 20 of kExact, close enough to confirm; 65536
            // covers every possible word.
            learner.LearnRecord({RandomReading(speeds), RandomReading(loads),
                                 static_cast<uint16_t>(kExact - scale / 2 + Below(scale))});
            ASSERT_NO_FATAL_FAILURE(ExpectSoundStep(before, learner.Maps())) << "run " << run << ", step " << step;
        }
    }
}

}  // namespace
}  // namespace tarvic::apr
