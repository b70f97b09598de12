#pragma once
// Thin things drawn from points: a line through given points, a trail behind a moving object, and bursts
// and streams of particles. Each is a flat ribbon or card turned toward the main camera, drawn with the
// "line" shader (vertex colour × "_Color" × "_MainTexture") and blended, unless given another material.
#include <span>
#include <vector>
#include "engine/render/Renderer.hpp"

namespace Engine {

/// A ribbon through points.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    void SetPositions(std::span<const Vector3> positions);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const { return positions_.at(static_cast<size_t>(index)); }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin, or drops the last ones.
    void SetPositionCount(int count);

    float startWidth = 0.1f;  ///< Metres, at the first point; blends to `endWidth` at the last.
    float endWidth = 0.1f;
    Color startColor{1.0f};
    Color endColor{1.0f};
    bool useWorldSpace = true;  ///< Otherwise the points are in this object's space.
    bool loop = false;          ///< Joins the last point back to the first.

    Bounds WorldBounds() const override;
    const Mesh* DrawMesh() const override { return mesh_.get(); }
    Matrix4 DrawMatrix() const override { return Matrix4(1.0f); }
    void PrepareDraw(Vector3 viewer) override;

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> world_;
    std::shared_ptr<Mesh> mesh_;
};

/// A ribbon along the path this object took in the last `time` seconds of game time.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float time = 0.5f;                ///< Seconds a point lives.
    float minVertexDistance = 0.05f;  ///< Metres moved before a new point is laid.
    float startWidth = 0.1f;          ///< At the object; blends to `endWidth` at the oldest point.
    float endWidth = 0.0f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;

    void Clear();
    int PointCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    Bounds WorldBounds() const override;
    const Mesh* DrawMesh() const override { return mesh_.get(); }
    Matrix4 DrawMatrix() const override { return Matrix4(1.0f); }
    void PrepareDraw(Vector3 viewer) override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;  ///< Oldest first.
    std::vector<Vector3> scratch_;
    std::shared_ptr<Mesh> mesh_;
};

namespace Detail {
/// Builds a camera-facing ribbon through `points` into `mesh`, widths and colours blended from start to end.
void BuildRibbon(Mesh& mesh, std::span<const Vector3> points, Vector3 viewer, float startWidth, float endWidth,
                 Color startColor, Color endColor);
std::shared_ptr<Material> DefaultLineMaterial();
}  // namespace Detail

}  // namespace Engine
