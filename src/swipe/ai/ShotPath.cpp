/*
 * Plans a computer shot and steers along it. CreatePath draws an end point, an apex and a bend at
 * random within limits set by distance and difficulty, samples the curve through them and keeps
 * the points the ball should fly. The goal line is at z = 0 and the ball at negative z, so points
 * run from the goal end back to the ball. SteerVelocity works alone, once per frame.
 */
#include "swipe/ai/ShotPath.hpp"

#include <cmath>

#include "engine/animation/tween/Bezier.hpp"

namespace Morwick::Swipe {

using Engine::Vector3;
namespace Math = Engine::Math;

namespace {

DataShootAI Blend(const DataShootAI& a, const DataShootAI& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(a._distance, b._distance),
            mix(a._yMid_Min, b._yMid_Min),
            mix(a._yEnd_Min_When_Mid_Min, b._yEnd_Min_When_Mid_Min),
            mix(a._yEnd_Max_When_Mid_Min, b._yEnd_Max_When_Mid_Min),
            mix(a._yMid_Max, b._yMid_Max),
            mix(a._yEnd_Min_When_Mid_Max, b._yEnd_Min_When_Mid_Max),
            mix(a._yEnd_Max_When_Mid_Max, b._yEnd_Max_When_Mid_Max)};
}

}  // namespace

DataShootAI HeightsAt(float distance, const ShotPathSettings& settings) {
    const auto& rows = settings.dataShootAI;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // Distances short of the first row clamp to it, and those past the last row use the last.
        // For 17.75 m, t is 0.5 between the 16.5 and 19 m rows, so the lowest apex is 2.7 m.
        if (distance <= rows[i + 1]._distance) {
            const float t = Math::Clamp01((distance - rows[i]._distance) / (rows[i + 1]._distance - rows[i]._distance));
            return Blend(rows[i], rows[i + 1], t);
        }
    }
    return rows.back();
}

Vector3 findPointInPathAtZ(Engine::Ease ease, const std::array<Vector3, 3>& points, int slide, float z) {
    std::vector<Vector3> samples;
    Engine::Bezier::Sample(points, ease, slide, samples);
    for (size_t i = 1; i < samples.size(); ++i) {
        // Samples run from the goal toward the ball, so the first one below z has its neighbour on
        // the other side. If none lies that deep, the last sample is returned.
        if (samples[i].z < z) {
            const Vector3 a = samples[i - 1], b = samples[i];
            const float span = b.z - a.z;
            return span != 0.0f ? a + (b - a) * ((z - a.z) / span) : b;
        }
    }
    return samples.back();
}

ShotPath CreatePath(Direction direction, float curveLevel, float difficulty, Vector3 ball, float controlLimit,
                    bool wallDown, const ShotPathSettings& settings, Engine::Random& random) {
    ShotPath path;
    if (direction == Direction::Both) direction = random.Range(0, 2) == 0 ? Direction::Left : Direction::Right;
    path.side = direction;

    const float distance = std::sqrt(ball.x * ball.x + ball.z * ball.z);
    const DataShootAI row = HeightsAt(distance, settings);
    float yMid = random.Range(row._yMid_Min, row._yMid_Max);
    // How far up its range the apex fell decides the range for the end height. With the 16.5 m row
    // and an apex of 3.45 m, u is 0.5 and the end is drawn between about 1.12 and 1.58 m.
    const float u = std::min(std::abs(yMid - row._yMid_Min) / (row._yMid_Max - row._yMid_Min), 1.0f);
    float yEnd =
        random.Range(row._yEnd_Min_When_Mid_Min + (row._yEnd_Min_When_Mid_Max - row._yEnd_Min_When_Mid_Min) * u,
                     row._yEnd_Max_When_Mid_Min + (row._yEnd_Max_When_Mid_Max - row._yEnd_Max_When_Mid_Min) * u);

    // Difficulty pushes the end point toward the post: at 0.5 a right shot ends between 1.65 and
    // 3.45 m from the centre, at 0 anywhere from the centre out.
    const float inner = settings.innerAtHardest * Math::Clamp01(difficulty);
    const float xEnd =
        direction == Direction::Right ? random.Range(inner, settings.postX) : random.Range(-settings.postX, -inner);

    const float range = settings.curveRange;
    if (std::abs(ball.z) > 32.0f) {
        path._maxLeft = -range;
        path._maxRight = range;
    } else {
        const float narrowing = settings._curveRangeByDistance.Empty()
                                    ? 1.0f
                                    : settings._curveRangeByDistance.Evaluate((std::abs(ball.z) - 16.5f) / 15.5f);
        const float c = range * Math::Clamp01(narrowing);
        // Only the bend toward the side aimed at is narrowed. With c at 1.75 and xEnd at 1.7, a is
        // 0.5, so _maxRight drops to 2.625 while _maxLeft stays at -3.5.
        const float a = Math::Clamp01(xEnd / 3.4f);
        const float b = Math::Clamp01(-xEnd / 3.4f);
        path._maxRight = range + (c - range) * a;
        path._maxLeft = -range + (range - c) * b;
    }
    // Curve level raises the least bend, not the greatest: at 1 the bend is 95 to 100 % of the
    // limit, at 0 anything from straight to the limit.
    const float k = 0.95f * Math::Clamp01(curveLevel);
    const float left = random.Range(path._maxLeft, k * path._maxLeft);
    const float right = random.Range(k * path._maxRight, path._maxRight);
    path.curveOffset = random.Range(0, 2) == 0 ? left : right;

    // From beyond 22 m the apex stays 11 m in front of the ball, nearer in it sits halfway; both
    // give -11 at z = -22, so there is no jump.
    float midZ = ball.z < -22.0f ? ball.z + 11.0f : ball.z / 2.0f;
    if (wallDown) {
        yEnd = random.Range(0.145f, 2.8f);
        yMid = random.Range(0.145f, 4.3f);
        midZ = ball.z / 2.0f;
    }

    path.end = Vector3(xEnd, yEnd, 0.0f);
    const std::array<Vector3, 3> controls{path.end, Vector3((ball.x + xEnd) / 2.0f + path.curveOffset, yMid, midZ),
                                          ball};
    const Vector3 last = findPointInPathAtZ(settings.easeType, controls, 10, settings.endDepth);
    Engine::Bezier::Sample(controls, settings.easeType, 10, path.samples);
    path.points.push_back(last);
    for (const Vector3& sample : path.samples) {
        if (sample.z < -controlLimit) path.points.push_back(sample);
    }
    // The last kept sample is the ball's own spot.
    if (path.points.size() > 1) path.points.pop_back();
    return path;
}

Vector3 SteerVelocity(Vector3 velocity, Vector3 aimLocal, float forwardSpeed, float timeToPoint) {
    const Vector3 n = Math::Normalized(aimLocal);
    float sideways = velocity.x, vertical = velocity.y;
    if (n.z > 1e-4f) {
        sideways = forwardSpeed * n.x / n.z;
        vertical = forwardSpeed * n.y / n.z;
    }
    // A point a second or more away gets the full correction, a nearer one less: at 0.25 s, a
    // sideways speed of 0 with a target of 2 becomes 0.5.
    const float w = Math::Clamp01(timeToPoint);
    return {velocity.x + (sideways - velocity.x) * w, velocity.y + (vertical - velocity.y) * w, forwardSpeed};
}

}  // namespace Morwick::Swipe
