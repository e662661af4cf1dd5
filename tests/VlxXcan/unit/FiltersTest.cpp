/*
 * Checks how two acceptance filters are derived from reception identifiers: by fixed mask
 * sections, against an exhaustive reference, and on one large set. The random sets depend on the
 * seed alone, so a failure can be repeated.
 */
#include "VlxXcan/XcanConfigTable.h"
#include "tests/VlxXcan/unit/FilterReference.h"
#include "tests/support/PluginTest.h"

namespace tarvic::xcan {
namespace {

TEST(XcanFilters, MaskSectionHoldsBothFiltersForTheReceptionFrames) {
    // A section is the count 4, then mask and code of each filter. 0x100 and 0x101 differ in bit
    // 0, which gives mask 0x001.
    const struct {
        Words identifiers;
        Words section;
    } cases[] = {
        {{}, {4, 0, 0, 0, 0}},
        {{0x123}, {4, 0, 0x123, 0, 0}},
        {{0x123, 0x123}, {4, 0, 0x123, 0, 0x123}},
        {{0x123, 0x123, 0x123}, {4, 0, 0, 0, 0x123}},
        {{0x100, 0x101, 0x200}, {4, 0x001, 0x100, 0, 0x200}},
    };
    for (const auto& [identifiers, section] : cases) {
        // The emission frame must leave no trace in the filters.
        Frames frames{{.identifier = 0x555, .emission = true}};
        for (const uint16_t identifier : identifiers) frames.push_back({.identifier = identifier});
        EXPECT_EQ(BuildMaskSection({MaskType::kTwoFilters}, frames), section);
    }
}

TEST(XcanFilters, SearchGivesTheWordsOfTheExhaustiveRule) {
    // Sets have 3 to 9 identifiers, so the reference tries at most 511 partitions.
    for (unsigned seed = 0; seed < 1200; ++seed) {
        auto identifiers = RandomIdentifiers(3 + seed % 7, seed / 7 % 4, seed);
        // Few bits make for many ties.
        if (seed % 3 == 0) std::ranges::for_each(identifiers, [](uint16_t& identifier) { identifier &= 0x10B; });
        ASSERT_EQ(ChooseFilters(identifiers), ChooseFiltersExhaustively(identifiers))
            << testing::PrintToString(identifiers);
    }
}

TEST(XcanFilters, SixtyFourFramesOfTwoDevicesGetAFilterForEach) {
    Words identifiers;
    for (uint16_t i = 0; i < 32; ++i) identifiers.insert(identifiers.end(), {LowHalf(0x120 + i), LowHalf(0x6C0 + i)});
    // One filter for all would have 11 bits.
    EXPECT_EQ(ChooseFilters(identifiers), (FilterPair{{{0x1F, 0x120}, {0x1F, 0x6C0}}}));
}

}  // namespace
}  // namespace tarvic::xcan
