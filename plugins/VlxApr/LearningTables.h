// What the ECU and the plug-in exchange while the injection times are learned.
#pragma once

#include <cstdint>
#include <optional>

#include "tables/CalMapImage.h"
#include "tables/Findings.h"

namespace tarvic::apr {

// Once started, the ECU waits for a steady operating point, measures there, and offers its record.
enum class EcuState : int32_t { Off, Waiting, Active, Record };

// One measurement of the ECU.
struct LearningRecord {
    static constexpr int32_t kNoCorrection = 0x8000;

    // An input of the map, and how far it strayed during the measurement.
    struct Reading {
        uint16_t lowest;
        uint16_t highest;
        uint16_t value;
    };

    // Nothing unless the table has a record's length.
    static std::optional<LearningRecord> From(const Table& table);

    Reading speed;
    Reading load;
    uint16_t correction;  // in 2048ths of the time: above kNoCorrection it is to be shortened, below it lengthened
};

// A quality runs from 0, nothing learned, to this.
inline constexpr int32_t kFullQuality = 5000;

// The injection times in microseconds and the quality of each, by engine speed (rows) and load (columns).
struct LearningMaps {
    // Nothing unless both layouts are sound, with strictly increasing axes.
    static std::optional<LearningMaps> From(const Table& times, const Table& qualities);

    bool AreCompatible() const { return qualities.HasShapeOf(times); }
    // A quality beyond the scale would spread, and overwrite cells that have been measured.
    bool CanContinue() const;
    bool HasLearned() const;
    // The quality map becomes one like the time map, with nothing learned.
    void ResetQualities();

    CalMapImage times;
    CalMapImage qualities;
};

// The check of a document.
Findings CheckLearningTables(const Table& record, const Table& times, const Table& qualities);

// What stands in the way of a running action. The maps only have to match once the learning has started.
Findings CheckMapsInUse(const Table& times, const Table& qualities, bool learningStarted);

}  // namespace tarvic::apr
