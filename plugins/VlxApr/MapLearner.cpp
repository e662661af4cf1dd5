#include "VlxApr/MapLearner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "VlxApr/AxisPosition.h"
#include "base/Range.h"

namespace tarvic::apr {
namespace {

constexpr int kShortestTime = 100;

// Only a measurement on the cell itself gives this quality or more: the nearest neighbour gets 4 less than its source.
constexpr int kWellMeasured = 4998;
// A perfect measurement gives this until a later one finds the time right within 2 %.
constexpr int kUnconfirmed = 4999;
constexpr int kLargestConfirmingCorrection = 41;
constexpr int kCorrectionUnit = 2048;

constexpr int SpeedTolerance(int /*rpm*/) { return 50; }
constexpr int LoadTolerance(int load) { return std::min(load / 16 + 1, 25); }

// The quality that is lost over so many half steps, and over so many cells.
constexpr int Loss(int halfSteps) { return halfSteps * halfSteps; }
constexpr int Decay(int cells) { return Loss(2 * cells); }

// The breakpoint that a reading is credited to. Straying during the measurement adds to the distance.
Breakpoint Place(AxisPoints axis, LearningRecord::Reading reading, int (*tolerance)(int value)) {
    const auto position = [&](int value) { return AxisHalfPosition(axis, value, tolerance(value)); };
    Breakpoint nearest = NearestBreakpoint(axis, reading.value, tolerance(reading.value));
    nearest.distance += position(reading.highest) - position(reading.lowest);
    return nearest;
}

}  // namespace

// The cells from a source to one edge of the map, each addressed by its distance: 0 is the source, -1 lies behind it.
struct MapLearner::Ray {
    enum Along { kRow, kColumn };
    enum Step { kDown = -1, kUp = 1 };

    int Position(int distance) const { return (along == kRow ? source.column : source.row) + step * distance; }
    Cell At(int distance) const {
        return along == kRow ? Cell{source.row, Position(distance)} : Cell{Position(distance), source.column};
    }
    int AxisValue(int distance) const { return axis[Position(distance)]; }
    int Edge() const { return step == kDown ? Position(0) : static_cast<int>(axis.size()) - 1 - Position(0); }
    Ray Reversed() const { return {source, along, axis, step == kDown ? kUp : kDown}; }

    Cell source;
    Along along;
    AxisPoints axis;
    Step step;
};

// The time as a linear function of an axis value.
struct MapLearner::TimeLine {
    int TimeAt(int axisValue) const {
        // A wide axis and a steep line take the product past 32 bits.
        const int64_t offset = int64_t{axisValue - origin} * rise / (run != 0 ? run : 1);
        return static_cast<int>(std::clamp<int64_t>(time + offset, kWordRange.minimum, kWordRange.maximum));
    }

    int origin;
    int time;  // at the origin
    int rise;
    int run;
};

MapLearner::MapLearner(LearningMaps maps) : maps_(std::move(maps)) {
    maps_.qualities.CopyAxes(maps_.times);
    ComputeLearnedExtent();
}

void MapLearner::Load(LearningMaps maps) {
    maps.qualities.CopyAxes(maps.times);
    const bool qualitiesEdited = maps.qualities != maps_.qualities;
    maps_ = std::move(maps);
    if (qualitiesEdited) ComputeLearnedExtent();
}

// --- The measured cell

void MapLearner::LearnRecord(const LearningRecord& record) {
    const Breakpoint speed = Place(maps_.times.VerticalAxis(), record.speed, SpeedTolerance);
    const Breakpoint load = Place(maps_.times.HorizontalAxis(), record.load, LoadTolerance);
    const Cell cell{speed.index, load.index};
    const int correction = record.correction - LearningRecord::kNoCorrection;

    const bool confirms = Quality(cell) >= kUnconfirmed && std::abs(correction) <= kLargestConfirmingCorrection;
    const int quality = std::clamp(kFullQuality - Loss(speed.distance) - Loss(load.distance), 0,
                                   confirms ? kFullQuality : kUnconfirmed);
    if (quality < Quality(cell)) return;

    changed_ = false;
    StoreCell(cell, quality, CorrectedTime(cell, quality, correction));
    lastCell_ = cell;
    PropagateRows(cell);
    if (!changed_) return;
    if (quality >= kWellMeasured) ExtendLearnedExtent(cell);
    ExtrapolateRows();
}

int MapLearner::CorrectedTime(Cell cell, int quality, int correction) const {
    // While the engine dwells on a good cell, half corrections average the measurements' noise out.
    const bool dwells = cell == lastCell_ && quality == Quality(cell) && quality >= kWellMeasured;
    return Time(cell) - Time(cell) * correction / (dwells ? 2 * kCorrectionUnit : kCorrectionUnit);
}

void MapLearner::StoreCell(Cell cell, int quality, int time) {
    if (Update(cell, quality, time)) PropagateColumns(cell);
}

bool MapLearner::Update(Cell cell, int quality, int time) {
    const uint16_t newTime = ClampWord(time, {kShortestTime, RowLimit(cell.row)});
    const auto newQuality = static_cast<uint16_t>(std::max(quality, Quality(cell)));
    if (newTime == Time(cell) && newQuality == Quality(cell)) return false;
    maps_.times.Cell(cell.row, cell.column) = newTime;
    maps_.qualities.Cell(cell.row, cell.column) = newQuality;
    changed_ = true;
    return true;
}

// An injection cannot outlast the engine's cycle.
int MapLearner::RowLimit(int row) const {
    const int rpm = maps_.times.VerticalAxis()[row];
    return std::min<int>(kCycleMicroseconds / std::max(rpm, 1), kWordRange.maximum);
}

// --- Propagation

void MapLearner::PropagateColumns(Cell source) {
    for (const auto step : {Ray::kDown, Ray::kUp}) Propagate({source, Ray::kRow, maps_.times.HorizontalAxis(), step});
}

void MapLearner::PropagateRows(Cell source) {
    for (const auto step : {Ray::kDown, Ray::kUp}) Propagate({source, Ray::kColumn, maps_.times.VerticalAxis(), step});
}

// Lays the times on a straight line from the source to an anchor: the nearest cell that knows better, or else the edge.
void MapLearner::Propagate(const Ray& ray) {
    constexpr size_t kFewestPoints = 3;
    if (ray.axis.size() < kFewestPoints || ray.Edge() == 0) return;

    const auto blocking = FindBlocking(ray, 0);
    const int anchor = blocking ? ClimbToAnchor(ray, *blocking) : ray.Edge();
    // With nothing known ahead, the slope of what is known behind is carried on.
    const int reference = !blocking && FindBlocking(ray.Reversed(), 0) ? -1 : anchor;
    const TimeLine line = LineThrough(ray, reference);

    const auto spread = [&](int from, int to) {
        const int quality = Quality(ray.At(from)) - Decay(to - from);
        const bool changed = Update(ray.At(to), quality, line.TimeAt(ray.AxisValue(to)));
        if (changed && ray.along == Ray::kColumn) PropagateColumns(ray.At(to));
    };
    for (int distance = 1; distance <= anchor; ++distance) spread(0, distance);
    if (FindBlocking(ray, anchor)) return;
    for (int distance = ray.Edge(); distance > anchor; --distance) spread(anchor, distance);
}

// The first cell beyond `from` that has more quality than would reach it from there.
std::optional<int> MapLearner::FindBlocking(const Ray& ray, int from) const {
    const int quality = Quality(ray.At(from));
    for (int distance = from + 1; distance <= ray.Edge(); ++distance) {
        if (Quality(ray.At(distance)) > quality - Decay(distance - from)) return distance;
    }
    return std::nullopt;
}

// A blocking cell may itself have been filled in: the rising qualities lead to where its time came from.
int MapLearner::ClimbToAnchor(const Ray& ray, int blocking) const {
    const auto quality = [&](int distance) { return Quality(ray.At(distance)); };
    int anchor = blocking;
    while (anchor < ray.Edge() && quality(anchor) < kWellMeasured && quality(anchor + 1) > quality(anchor)) ++anchor;
    return anchor;
}

MapLearner::TimeLine MapLearner::LineThrough(const Ray& ray, int reference) const {
    const Cell cell = ray.At(reference);
    return {.origin = ray.AxisValue(0),
            .time = Time(ray.source),
            .rise = std::min(Time(cell), RowLimit(cell.row)) - Time(ray.source),
            .run = ray.AxisValue(reference) - ray.AxisValue(0)};
}

// --- Extrapolation to the loads that a row has not seen

void MapLearner::ComputeLearnedExtent() {
    lastCell_.reset();
    extents_.assign(Rows(), kNone);
    bestRow_ = kNone;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            if (Quality({row, column}) >= kWellMeasured) ExtendLearnedExtent({row, column});
        }
    }
}

void MapLearner::ExtendLearnedExtent(Cell cell) {
    const int largest = bestRow_ == kNone ? kNone : extents_[bestRow_];
    if (cell.column > largest || (cell.column == largest && cell.row < bestRow_)) bestRow_ = cell.row;
    extents_[cell.row] = std::max(extents_[cell.row], cell.column);
}

// An engine reaches its highest loads at speed only, so the slower rows borrow them from the best one.
void MapLearner::ExtrapolateRows() {
    for (int row = 0; row < bestRow_; ++row) {
        if (extents_[row] != kNone) ExtrapolateRow(row);
    }
}

// Beyond its extent the row follows the best row, in the ratio that the two have at the extent.
void MapLearner::ExtrapolateRow(int row) {
    constexpr int kRatioBits = 14;
    constexpr int kImplausibleRatio = 4;
    const int extent = extents_[row];
    const int ownTime = Time({row, extent});
    const int bestTime = Time({bestRow_, extent});
    if (bestTime <= ownTime / kImplausibleRatio) return;
    const int64_t ratio = (ownTime << kRatioBits) / bestTime;

    for (int column = extent + 1; column < Columns(); ++column) {
        const int quality = Quality({bestRow_, column}) - Decay(bestRow_ - row);
        if (quality < Quality({row, column})) continue;
        Update({row, column}, quality, static_cast<int>((Time({bestRow_, column}) * ratio) >> kRatioBits));
    }
}

}  // namespace tarvic::apr
