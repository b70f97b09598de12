#include "core/utilities/Curve.hpp"

#include <algorithm>
#include <stdexcept>

namespace Morwick::Shared {

Curve::Curve(std::vector<Point> points) : points_(std::move(points)) {
    std::stable_sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.Time < b.Time; });
}

float Curve::Evaluate(float time) const {
    if (points_.empty()) throw std::logic_error("[Curve] a curve needs at least one point");
    // The nearest point at or below `time` and the nearest at or above it; the first of equal times wins.
    const Point* lower = nullptr;
    const Point* upper = nullptr;
    for (const Point& point : points_) {
        if (point.Time <= time && (!lower || point.Time > lower->Time)) lower = &point;
        if (point.Time >= time && (!upper || point.Time < upper->Time)) upper = &point;
    }
    if (!lower) lower = &points_.front();
    if (!upper) upper = &points_.back();
    if (time == lower->Time) return lower->Value;
    if (upper->Time != lower->Time) {
        return lower->Value + (upper->Value - lower->Value) * (time - lower->Time) / (upper->Time - lower->Time);
    }
    return upper->Value;
}

}  // namespace Morwick::Shared
