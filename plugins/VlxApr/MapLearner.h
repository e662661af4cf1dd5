#pragma once

#include <optional>
#include <vector>

#include "VlxApr/LearningTables.h"

namespace tarvic::apr {

// Learns the injection times from the ECU's records. A record corrects the cell nearest to its operating point and
// gives it a quality. From there the time spreads to the cells around, with a quality that decays with the distance,
// up to those that are known better.
class MapLearner {
public:
    // The maps must be compatible, here and in Load. The quality map takes the time map's axes.
    explicit MapLearner(LearningMaps maps);

    // Goes on with the maps as they are now, which someone may have edited since the last record.
    void Load(LearningMaps maps);
    void LearnRecord(const LearningRecord& record);

    const LearningMaps& Maps() const { return maps_; }

private:
    struct Cell {
        int row;
        int column;

        friend bool operator==(Cell, Cell) = default;
    };
    struct Ray;
    struct TimeLine;

    void ComputeLearnedExtent();
    void ExtendLearnedExtent(Cell cell);

    int CorrectedTime(Cell cell, int quality, int correction) const;
    void StoreCell(Cell cell, int quality, int time);

    // To the other columns of the cell's row; to the other rows of its column.
    void PropagateColumns(Cell source);
    void PropagateRows(Cell source);
    void Propagate(const Ray& ray);
    std::optional<int> FindBlocking(const Ray& ray, int from) const;
    int ClimbToAnchor(const Ray& ray, int blocking) const;
    TimeLine LineThrough(const Ray& ray, int reference) const;

    void ExtrapolateRows();
    void ExtrapolateRow(int row);

    int Rows() const { return static_cast<int>(maps_.times.Rows()); }
    int Columns() const { return static_cast<int>(maps_.times.Columns()); }
    int Time(Cell cell) const { return maps_.times.Cell(cell.row, cell.column); }
    int Quality(Cell cell) const { return maps_.qualities.Cell(cell.row, cell.column); }
    int RowLimit(int row) const;
    // The only write to the maps: it keeps the time within its limits and never lowers the quality. True for a change.
    bool Update(Cell cell, int quality, int time);

    static constexpr int kNone = -1;

    LearningMaps maps_;
    std::vector<int> extents_;  // of each row: the highest column that has been measured well, or kNone
    int bestRow_ = kNone;       // the first one with the largest extent
    std::optional<Cell> lastCell_;
    bool changed_ = false;  // by the record being learned
};

}  // namespace tarvic::apr
