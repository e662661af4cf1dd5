/*
 * Checks the number readers, the id tables and the sensor decoding by direct calls with no host or
 * plug-in, mostly at a limit and one step beyond it.
 */
#include "base/Text.h"
#include "tables/Hardware.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin {
namespace {

using Reading = std::optional<int32_t>;

TEST(Numbers, OneThatDoesNotFit32BitsDoesNotRead) {
    // The full unsigned range is accepted, so 4294967295 wraps to -1. Leading zeros do not count
    // towards the limit.
    const std::pair<const char*, Reading> cases[] = {
        {"4294967295", -1}, {"4294967296", {}},  {"-2147483648", INT32_MIN}, {"-2147483649", {}},
        {"0xFFFFFFFF", -1}, {"0x100000000", {}}, {"0x000000000000001F", 31}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInteger(text), value) << text;
}

TEST(Numbers, ATypedIntegerIsNothingButThat) {
    // U+0131 has the code of '1' in its low byte; narrowed to a char it would wrongly read as 1.
    const std::pair<const wchar_t*, Reading> cases[] = {
        {L" 42 ", 42}, {L"+7", 7},   {L"-7", -7},  {L"", {}},     {L"-", {}},          {L"+-1", {}},
        {L"12a", {}},  {L"1 2", {}}, {L"1-2", {}}, {L"0x10", {}}, {L"2147483648", {}}, {L"\u0131", {}}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseTypedInteger(text), value) << ToUtf8(text);
}

TEST(Tables, AnIdWithoutALowHalfIsNoVariable) {
    // Ids lie low word first: 0, 7 has no low half, while 5, 1 is 0x10005. Appending two words
    // raises the size from 10 to 14.
    Table table{10, 0, 7, 5, 1};
    EXPECT_EQ(table.Id(1), kNoVariable);
    EXPECT_EQ(table.Id(3), 0x10005);
    table.SetId(3, kNoVariable);
    table.Append(table.Slice(3, 2));
    EXPECT_EQ(table, (Table{14, 0, 7, 0, 0xFFFF, 0, 0xFFFF}));
}

TEST(Hardware, SensorKindsChangeAtTheirBounds) {
    const std::pair<uint16_t, uint32_t> cases[] = {
        {255, 0},     {256, 0x04},  {511, 0x04},      {512, 0x08},      {768, 0x10},      {1024, 0x28},
        {1280, 0x18}, {1536, 0x80}, {1792, 0x40},     {2048, 0xC0},     {2304, 0x100},    {2559, 0x100},
        {2560, 0},    {0xFFFB, 0},  {0xFFFC, 0x1000}, {0xFFFD, 0x2000}, {0xFFFE, 0x4000}, {0xFFFF, 0x8000}};
    for (const auto& [word, bit] : cases) EXPECT_EQ(SensorKindBit(word), bit) << word;
}

TEST(Hardware, OnlyTablesOfWholeRecordsAreScanned) {
    for (const size_t words : {0, 1, 16, 17, 18, 33}) {
        // One size word and then 16 to a record: 33 words give 2, 18 give none.
        EXPECT_EQ(SensorRecords(Words(words)).size(), words % 16 == 1 ? words / 16 : 0) << words;
    }
    // Records have three words and only the first is compared, so a 9 elsewhere does not count.
    EXPECT_TRUE(HasAnyCommand(Sized({1, 0, 0, 9, 0, 0}), {8, 9}));
    EXPECT_FALSE(HasAnyCommand(Sized({1, 9, 0, 2, 0, 0}), {9}));
    EXPECT_FALSE(HasAnyCommand(Sized({9, 0, 0, 0}), {9}));
}

}  // namespace
}  // namespace tarvic::standin
