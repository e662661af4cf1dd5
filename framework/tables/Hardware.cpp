/*
 * Decodes the sensor and command tables, both a size word followed by records of fixed length.
 * RecordCount settles how many records there are, and the loops rely on it to stay inside the
 * table. FindSensor decodes the whole list anew at each call.
 */
#include "tables/Hardware.h"

#include <algorithm>
#include <array>

namespace tarvic {
namespace {

constexpr size_t kSensorWords = 16;
constexpr size_t kSensorKind = 6;
constexpr size_t kSensorMeasure = 8;
constexpr size_t kCommandWords = 3;

size_t RecordCount(const Table& table, size_t recordWords) {
    // With 16 words a record, 33 words hold 2 records and 34 count as none. The test for empty
    // comes first because size() - 1 would wrap around.
    return !table.empty() && (table.size() - 1) % recordWords == 0 ? (table.size() - 1) / recordWords : 0;
}

}  // namespace

uint32_t SensorKindBit(uint16_t kindWord) {
    // Physical inputs are told apart by the high byte, the four special ones by the whole word.
    constexpr std::array<uint32_t, 10> kByHighByte{0, 0x04, 0x08, 0x10, 0x28, 0x18, 0x80, 0x40, 0xC0, 0x100};
    constexpr uint16_t kFirstSpecial = 0xFFFC;

    // 0xFFFD gives 0x1000 shifted by 1, which is kCalculatedInput.
    if (kindWord >= kFirstSpecial) return 0x1000U << (kindWord - kFirstSpecial);
    // 0x0512 has the high byte 5 and gives 0x18; a high byte of 10 or more gives 0.
    const size_t highByte = kindWord >> 8;
    return highByte < kByHighByte.size() ? kByHighByte[highByte] : 0;
}

std::vector<SensorRecord> SensorRecords(const Table& sensorTable) {
    std::vector<SensorRecord> records(RecordCount(sensorTable, kSensorWords));
    for (size_t first = 1; SensorRecord & record : records) {
        record = {.id = sensorTable.StoredId(first),
                  .kind = SensorKindBit(sensorTable[first + kSensorKind]),
                  .measure = sensorTable.StoredId(first + kSensorMeasure),
                  .word12 = sensorTable[first + 12]};
        first += kSensorWords;
    }
    return records;
}

std::optional<SensorRecord> FindSensor(const Table& sensorTable, VariableId id) {
    const auto records = SensorRecords(sensorTable);
    const auto found = std::ranges::find(records, id, &SensorRecord::id);
    if (found == records.end()) return std::nullopt;
    return *found;
}

bool HasAnyCommand(const Table& commandTable, std::initializer_list<uint16_t> codes) {
    for (size_t entry = 0; entry < RecordCount(commandTable, kCommandWords); ++entry) {
        // Only an entry's first word is compared; the third entry's is word 7.
        if (std::ranges::count(codes, commandTable[1 + entry * kCommandWords]) != 0) return true;
    }
    return false;
}

}  // namespace tarvic
