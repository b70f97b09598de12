#pragma once
// A piecewise-linear curve built in code: linear between neighbouring points, constant beyond its ends.
#include <vector>

namespace Morwick::Shared {

class Curve {
public:
    struct Point {
        Point() = default;
        Point(float time, float value) : IsValid(true), Time(time), Value(value) {}
        bool IsValid = false;  ///< A default point stands for "no point".
        float Time = 0.0f;
        float Value = 0.0f;
    };

    /// Sorts the points by time; points of equal time keep their given order. Needs at least one point.
    explicit Curve(std::vector<Point> points);

    float Evaluate(float time) const;
    const std::vector<Point>& Points() const { return points_; }

private:
    std::vector<Point> points_;
};

}  // namespace Morwick::Shared
