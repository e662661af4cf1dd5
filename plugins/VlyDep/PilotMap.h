// A pilot map says where a channel records. Its vertical scale has two points that part the data's low values from its
// high ones; its horizontal scale follows the second condition; a cell that is not 0 is an overshoot.
#pragma once

#include <cstdint>
#include <optional>

#include "host/Abi.h"
#include "tables/Table.h"

namespace tarvic::dep {

enum class MapKind { Inconsistent = -1, Nothing = 0, Minimum = 1, Maximum = 2 };

constexpr bool Records(MapKind kind) { return kind == MapKind::Minimum || kind == MapKind::Maximum; }

// The variables on a pilot map's scales.
struct ScaleInputs {
    bool HasData() const { return data != kNoVariable; }
    bool HasCondition() const { return condition != kNoVariable; }

    friend bool operator==(ScaleInputs, ScaleInputs) = default;

    VariableId data = kNoVariable;
    VariableId condition = kNoVariable;
};

// Without a second condition only the first column counts. A map too short for its own counts is inconsistent.
MapKind AnalysePilotMap(const Table& image, VariableId condition);

// The map for another data to record: one cell, which records nothing. None when the image lacks a header.
std::optional<Table> BlankPilotMap(const Table& image, uint16_t dataPoint, uint16_t conditionPoint);

// The map for another second condition: its first column. None when the image is too short for its own counts.
std::optional<Table> NarrowedPilotMap(const Table& image, uint16_t conditionPoint);

}  // namespace tarvic::dep
