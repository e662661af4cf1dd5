/*
 * Builds the command records that the test sends and classifies those read back. The predicates
 * and the check test the length before they read a word, so a record of another length is never
 * indexed.
 */
#include "VlyTmo/TestCommandRecord.h"

#include <array>

#include "VlyTmo/resource.h"

namespace tarvic::tmo {
namespace {

using Record = TestCommandRecord;
using enum Record::Word;

constexpr uint16_t kFiringPeriod = 1000;
// The dialog fires channels C and D too, but a record that is left on one of them counts as faulty.
constexpr uint16_t kLastStoredChannel = 1;

Table MakeRecord(uint16_t command, uint16_t duration, uint16_t period) {
    return SizedTable(std::array{command, duration, period});
}

}  // namespace

Table NormalModeRecord() { return MakeRecord(0, 0, 0); }

Table IdleRecord() { return MakeRecord(Record::kTestMode, 0, 0); }

// For ignition on channel 1, output is 0x4001 and the command word becomes 0xC001.
Table FiringRecord(uint16_t output, uint16_t microseconds) {
    return MakeRecord(Record::kTestMode | output, microseconds, kFiringPeriod);
}

bool IsTestMode(const Table& record) { return record.HasWords(kWords) && (record[kCommand] & Record::kTestMode); }

// Not just the opposite of IsTestMode: a record of the wrong length must not pass for normal mode,
// which would end a running test dialog.
bool IsNormalMode(const Table& record) { return record.HasWords(kWords) && !IsTestMode(record); }

// Differs from IsTestMode both ways: 0x4000 counts although the test bit is clear, and 0x8100 does
// not because of its unknown type.
bool HoldsTheEcuInTest(const Table& record) {
    if (!record.HasWords(kWords)) return false;
    const uint16_t command = record[kCommand];
    return !(command & Record::kUnknownTypes) &&
           (command & (Record::kTestMode | Record::kIgnition | Record::kInjection));
}

Findings CheckCommandRecord(const Table& record) {
    Findings findings;
    if (!record.HasWords(kWords)) {
        findings.AddUnknownFormat(IDS_UNKNOWN_CONFIGURATION);
        return findings;
    }
    const uint16_t command = record[kCommand];
    // An unknown type is reported alone. Otherwise 0xE000 fails for having both types and 0xA002
    // for its channel, 2.
    const bool bothTypes = (command & Record::kIgnition) && (command & Record::kInjection);
    if (command & Record::kUnknownTypes) {
        findings.AddError(IDS_UNKNOWN_TEST_TYPE);
    } else if (bothTypes || (command & Record::kChannel) > kLastStoredChannel) {
        findings.AddError(IDS_CONFIGURATION_ERROR);
    }
    return findings;
}

}  // namespace tarvic::tmo
