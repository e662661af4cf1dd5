#include "VlyTmo/LoadingTime.h"

#include <span>

namespace tarvic::tmo {
namespace {

constexpr int32_t kReferenceSpeed = 3000;
// A cell is a share of two crank revolutions, in 65536ths. At the reference speed they take this many microseconds.
constexpr uint32_t kCycleAtReferenceSpeed = 40'000;

// `offset` past the point `index` of an axis, on the way to the next point, which is `width` further on.
struct AxisPosition {
    size_t index = 0;
    int64_t offset = 0;
    int64_t width = 0;  // 0: on the point itself
};

AxisPosition Locate(int32_t value, std::span<const uint16_t> axis, bool takesLower, bool takesUpper) {
    // From the top, since an axis that is not interpolated need not be in order.
    size_t next = axis.size();
    while (next > 0 && value < axis[next - 1]) --next;
    if (next == 0) return {};

    const size_t index = next - 1;
    const int32_t offset = value - axis[index];
    if (next == axis.size() || takesLower || offset == 0) return {index};
    if (takesUpper) return {next};
    return {index, offset, axis[next] - axis[index]};
}

// In 64 bits: a difference of cells and an offset can each take 16.
template <class ValueAt>
int64_t Interpolate(AxisPosition at, ValueAt valueAt) {
    const int64_t first = valueAt(at.index);
    return at.width == 0 ? first : first + (valueAt(at.index + 1) - first) * at.offset / at.width;
}

}  // namespace

uint16_t InterpolateLoadingTime(const CalMapImage& coilMap, int32_t millivolts) {
    const uint16_t modes = coilMap.Modes();
    const AxisPosition speed = Locate(kReferenceSpeed, coilMap.VerticalAxis(), modes & CalMapImage::kVerticalLower,
                                      modes & CalMapImage::kVerticalUpper);
    const AxisPosition voltage = Locate(millivolts, coilMap.HorizontalAxis(), modes & CalMapImage::kHorizontalLower,
                                        modes & CalMapImage::kHorizontalUpper);
    const int64_t share = Interpolate(voltage, [&](size_t column) {
        return Interpolate(speed, [&](size_t row) { return coilMap.Cell(row, column); });
    });
    return HighHalf(static_cast<uint32_t>(share) * kCycleAtReferenceSpeed);
}

}  // namespace tarvic::tmo
