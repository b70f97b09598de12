#pragma once
// Triangles on the GPU, made from `MeshPrimitiveData` (a model's or one built in code). The mesh keeps its
// data, so a run without a GL context still knows bounds and counts.
#include <memory>
#include "engine/assets/Model.hpp"

namespace Engine {

struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    /// The box around this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
    void Encapsulate(Vector3 point);
};

class Mesh {
public:
    /// Missing normals are made smooth; missing colours are white. Bounds are measured.
    static std::shared_ptr<Mesh> Create(MeshPrimitiveData data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshPrimitiveData& Data() const { return data_; }
    /// Replaces the triangles; for meshes rebuilt often (lines, trails, particles) the buffers are reused.
    void SetData(MeshPrimitiveData data);
    /// Edit `Data()` in place through this, then call `Apply`.
    MeshPrimitiveData& EditData() { return data_; }
    void Apply();

    Bounds LocalBounds() const { return {data_.boundsMin, data_.boundsMax}; }
    int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
    bool Skinned() const { return !data_.joints.empty(); }

    /// GL names, 0 without a context; for the render module.
    uint32_t NativeVertexArray() const { return vertexArray_; }
    int IndexCount() const { return uploadedIndices_; }

private:
    Mesh() = default;
    void Upload();

    MeshPrimitiveData data_;
    uint32_t vertexArray_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    int uploadedIndices_ = 0;
    size_t vertexCapacity_ = 0;
    size_t indexCapacity_ = 0;
};

/// Meshes made in code for scenery and tests. All are centred on the origin unless said otherwise and
/// have texture coordinates over 0..1 (tiled by `uvScale` where given).
namespace Meshes {
/// Flat in x and z, facing +y.
MeshPrimitiveData Plane(float width, float depth, int segments = 1, Vector2 uvScale = Vector2(1.0f));
/// Upright in x and y, facing -z (toward a camera looking along +z).
MeshPrimitiveData Quad(float width, float height);
MeshPrimitiveData Box(Vector3 size);
/// Upright along y, from y 0 to `height`; capped.
MeshPrimitiveData Cylinder(float radius, float height, int segments = 16);
MeshPrimitiveData Sphere(float radius, int segments = 16);
/// Appends `part`, moved by `matrix`, to `into` (colours and uvs filled where one side lacks them).
void Append(MeshPrimitiveData& into, const MeshPrimitiveData& part, const Matrix4& matrix = Matrix4(1.0f));
/// Smooth normals from the triangles.
void ComputeNormals(MeshPrimitiveData& data);
void ComputeBounds(MeshPrimitiveData& data);
}  // namespace Meshes

}  // namespace Engine
