/*
 * Turns a row of points into a flat ribbon that faces the viewer, for lines set by code and for
 * trails left by a moving object. A line keeps the points it is given, while a trail ages, drops
 * and adds its own in LateUpdate. For both, PrepareDraw gathers world positions and hands them to
 * BuildRibbon, which rebuilds the mesh for that viewer, so it has to run again when the view
 * changes.
 */
#include "engine/render/LineRenderer.hpp"

#include <algorithm>

#include "engine/scene/Time.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

namespace Detail {

std::shared_ptr<Material> DefaultLineMaterial() {
    // One material serves every line and trail that sets no other, so a change to it shows on all
    // of them.
    static std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>("line");
        made->SetName("Line");
        made->blend = Material::Blend::Transparent;
        made->doubleSided = true;
        made->castShadows = false;
        return made;
    }();
    return material;
}

// The points and the viewer must be in the same space. Fewer than two points give an empty mesh.
void BuildRibbon(Mesh& mesh, std::span<const Vector3> points, Vector3 viewer, float startWidth, float endWidth,
                 Color startColor, Color endColor) {
    MeshPrimitiveData& data = mesh.EditData();
    data.positions.clear();
    data.normals.clear();
    data.uv0.clear();
    data.colors.clear();
    data.indices.clear();
    const size_t count = points.size();
    if (count >= 2) {
        for (size_t i = 0; i < count; ++i) {
            // Goes by index and not by length: the third of five points gets 0.5 however they are
            // spaced. Two points at least keep the divisor above zero.
            const float t = static_cast<float>(i) / static_cast<float>(count - 1);
            // An end point stands in for its missing neighbour; inner points take the direction
            // between both neighbours, so the two segments share one edge at a corner.
            const Vector3 previous = points[i == 0 ? 0 : i - 1], next = points[std::min(i + 1, count - 1)];
            const Vector3 tangent = Math::Normalized(next - previous);
            const Vector3 toViewer = Math::Normalized(viewer - points[i]);
            Vector3 side = Math::Normalized(glm::cross(tangent, toViewer));
            // A line running straight at the viewer has no sideways direction of its own, so world
            // up is used to find one.
            if (side == Vector3(0.0f)) side = Math::Normalized(glm::cross(tangent, Math::Up));
            // Widths are edge to edge: a width of 2 puts each edge 1 from the point.
            const float half = Math::LerpUnclamped(startWidth, endWidth, t) * 0.5f;
            const Color color = Math::Lerp(startColor, endColor, t);
            for (const float s : {-1.0f, 1.0f}) {
                data.positions.push_back(points[i] + side * (half * s));
                data.normals.push_back(toViewer);
                data.uv0.push_back({t, s < 0.0f ? 1.0f : 0.0f});
                data.colors.push_back(color);
            }
            if (i + 1 < count) {
                // Point i owns vertices 2i and 2i + 1, so segment 1 gets the triangles 2, 3, 4 and
                // 4, 3, 5.
                const auto a = static_cast<uint32_t>(i * 2);
                data.indices.insert(data.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
            }
        }
    }
    // Applied without points too, so that an earlier ribbon disappears.
    mesh.Apply();
}

}  // namespace Detail

LineRenderer::LineRenderer() : mesh_(Mesh::Create({})) {
    SetSharedMaterial(Detail::DefaultLineMaterial());
    castShadows = false;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    // An index out of range is ignored.
    if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line. Points already there are kept, and new ones start at the
    // origin.
    positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0.0f));
}

Bounds LineRenderer::WorldBounds() const {
    if (world_.empty()) return {GetTransform().Position(), GetTransform().Position()};
    Bounds bounds{world_.front(), world_.front()};
    for (const Vector3& p : world_) bounds.Encapsulate(p);
    // The ribbon reaches half a width from its points, so a full width leaves room to spare.
    const float pad = std::max(startWidth, endWidth);
    return {bounds.min - Vector3(pad), bounds.max + Vector3(pad)};
}

void LineRenderer::PrepareDraw(Vector3 viewer) {
    world_.clear();
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    for (const Vector3& p : positions_) world_.push_back(useWorldSpace ? p : Vector3(toWorld * Vector4(p, 1.0f)));
    // Repeats the first point to close the line: three points become four, with three segments.
    // Two points would only run back over themselves.
    if (loop && world_.size() > 2) world_.push_back(world_.front());
    Detail::BuildRibbon(*mesh_, world_, viewer, startWidth, endWidth, startColor, endColor);
}

TrailRenderer::TrailRenderer() : mesh_(Mesh::Create({})) {
    SetSharedMaterial(Detail::DefaultLineMaterial());
    castShadows = false;
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::LateUpdate() {
    const float delta = Time::DeltaTime();
    for (Point& point : points_) point.age += delta;
    std::erase_if(points_, [this](const Point& point) { return point.age > time; });
    // Ageing comes before this test, so a trail still fades away after it stops emitting.
    if (!emitting) return;
    const Vector3 here = GetTransform().Position();
    // Measured from the last point kept and not from the last frame, so slow movement adds up
    // until it is far enough.
    if (points_.empty() || Math::Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, 0.0f});
    }
}

Bounds TrailRenderer::WorldBounds() const {
    // The object's own place counts, since PrepareDraw starts the ribbon there while emitting.
    const Vector3 here = GetTransform().Position();
    Bounds bounds{here, here};
    for (const Point& point : points_) bounds.Encapsulate(point.position);
    const float pad = std::max(startWidth, endWidth);
    return {bounds.min - Vector3(pad), bounds.max + Vector3(pad)};
}

void TrailRenderer::PrepareDraw(Vector3 viewer) {
    // Newest first, so the width and colour start at the object.
    scratch_.clear();
    if (emitting) scratch_.push_back(GetTransform().Position());
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        // Drops a point that coincides with the one before it, such as one LateUpdate has just
        // left at the object, as a segment without length has no direction.
        if (scratch_.empty() || Math::Distance(scratch_.back(), point->position) > 1e-4f)
            scratch_.push_back(point->position);
    }
    Detail::BuildRibbon(*mesh_, scratch_, viewer, startWidth, endWidth, startColor, endColor);
}

}  // namespace Engine
