/*
 * Builds simple shapes as plain vertex and index lists, and provides the joining, normal and
 * bounds steps they share with other meshes. Each shape adds its vertices first, then its
 * triangles by index, and measures its bounds last. The builders name the side a triangle should
 * face and leave the winding to `AddTriangle`, so their corner order is free. Nothing here touches
 * the GPU.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.hpp"

namespace Engine::Meshes {

namespace {
// Fills the four arrays together so they stay equally long, and returns the index for use in
// triangles.
uint32_t AddVertex(MeshPrimitiveData& data, Vector3 position, Vector3 normal, Vector2 uv) {
    data.positions.push_back(position);
    data.normals.push_back(normal);
    data.uv0.push_back(uv);
    data.colors.push_back(Color(1.0f));
    return static_cast<uint32_t>(data.positions.size() - 1);
}

/// Adds a triangle wound clockwise as seen from the side `facing` points to (our front-face rule).
void AddTriangle(MeshPrimitiveData& data, uint32_t a, uint32_t b, uint32_t c, Vector3 facing) {
    const Vector3 pa = data.positions[a], pb = data.positions[b], pc = data.positions[c];
    // Swapping two corners turns the cross product round. For corners (0,0,0), (0,0,1), (1,0,0) it
    // is (0,1,0), so facing up keeps the order and facing down swaps it. `facing` need not have
    // length 1, only point to the right side.
    if (glm::dot(glm::cross(pb - pa, pc - pa), facing) < 0.0f) std::swap(b, c);
    data.indices.insert(data.indices.end(), {a, b, c});
}

// `u` and `v` are half edges, from the centre to the middle of a side. The top of the picture,
// where its second coordinate is 0, lies toward +`v`.
void AddFace(MeshPrimitiveData& data, Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
    const uint32_t first = AddVertex(data, center - u - v, normal, {0, 1});
    AddVertex(data, center + u - v, normal, {1, 1});
    AddVertex(data, center + u + v, normal, {1, 0});
    AddVertex(data, center - u + v, normal, {0, 0});
    AddTriangle(data, first, first + 1, first + 2, normal);
    AddTriangle(data, first, first + 2, first + 3, normal);
}
}  // namespace

MeshPrimitiveData Plane(float width, float depth, int segments, Vector2 uvScale) {
    MeshPrimitiveData data;
    segments = std::max(segments, 1);
    for (int z = 0; z <= segments; ++z) {
        for (int x = 0; x <= segments; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(segments);
            const float fz = static_cast<float>(z) / static_cast<float>(segments);
            AddVertex(data, {(fx - 0.5f) * width, 0.0f, (fz - 0.5f) * depth}, Math::Up,
                      {fx * uvScale.x, (1.0f - fz) * uvScale.y});
        }
    }
    // Vertices per row, one more than cells. With 2 segments a row has 3, so the cell at x 1, z 1
    // starts at 4 and has corners 4, 5, 7 and 8.
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(segments); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(segments); ++x) {
            const uint32_t a = z * row + x;
            AddTriangle(data, a, a + row, a + 1, Math::Up);
            AddTriangle(data, a + 1, a + row, a + row + 1, Math::Up);
        }
    }
    ComputeBounds(data);
    return data;
}

MeshPrimitiveData Quad(float width, float height) {
    MeshPrimitiveData data;
    AddFace(data, Vector3(0.0f), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, Math::Back);
    ComputeBounds(data);
    return data;
}

MeshPrimitiveData Box(Vector3 size) {
    MeshPrimitiveData data;
    const Vector3 h = size * 0.5f;
    // Each side has its own four vertices, 24 in all, since a shared corner could hold only one
    // normal and the edges would look rounded. On the upright sides `u` turns with the side, so
    // the picture is not mirrored from outside.
    AddFace(data, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, Math::Back);
    AddFace(data, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, Math::Forward);
    AddFace(data, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, Math::Right);
    AddFace(data, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, Math::Left);
    AddFace(data, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, Math::Up);
    AddFace(data, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, Math::Down);
    ComputeBounds(data);
    return data;
}

MeshPrimitiveData Cylinder(float radius, float height, int segments) {
    MeshPrimitiveData data;
    segments = std::max(segments, 3);
    // Runs one step past the last side: the final pair lies where the first does but has t 1
    // instead of 0. Without it the last side would squeeze the whole picture backwards.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = t * 2.0f * Math::Pi;
        const Vector3 normal(std::sin(angle), 0.0f, std::cos(angle));
        AddVertex(data, normal * radius, normal, {t, 1});
        AddVertex(data, normal * radius + Vector3(0, height, 0), normal, {t, 0});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        // Vertices come in pairs, bottom then top, so side i starts at 2i. The sum of its two
        // normals points outward from its middle.
        const uint32_t a = i * 2;
        const Vector3 facing = data.normals[a] + data.normals[a + 2];
        AddTriangle(data, a, a + 1, a + 2, facing);
        AddTriangle(data, a + 2, a + 1, a + 3, facing);
    }
    // The caps need vertices of their own because their normals point along y. `height` must be
    // above 0 for the second cap to face up.
    for (const float y : {0.0f, height}) {
        const Vector3 normal = y > 0.0f ? Math::Up : Math::Down;
        const uint32_t center = AddVertex(data, {0, y, 0}, normal, {0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * Math::Pi;
            AddVertex(data, {std::sin(angle) * radius, y, std::cos(angle) * radius}, normal,
                      {0.5f + std::sin(angle) * 0.5f, 0.5f + std::cos(angle) * 0.5f});
        }
        // The rim follows the centre directly, so rim point i is at center + 1 + i; its repeated
        // last point closes the circle without wrapping the index.
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
            AddTriangle(data, center, center + 1 + i, center + 2 + i, normal);
    }
    ComputeBounds(data);
    return data;
}

MeshPrimitiveData Sphere(float radius, int segments) {
    MeshPrimitiveData data;
    segments = std::max(segments, 4);
    // Half as many rings as segments, as pole to pole is half a turn. The default 16 gives 8
    // rings, so 9 rows of 17 vertices, 153 in all.
    const int rings = segments / 2;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * Math::Pi;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float azimuth = u * 2.0f * Math::Pi;
            const Vector3 normal(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                 std::sin(polar) * std::cos(azimuth));
            AddVertex(data, normal * radius, normal, {u, v});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * row + s;
            const Vector3 facing = data.normals[a] + data.normals[a + row + 1];
            // At a pole a whole row lies on one point, so one of the cell's two triangles would
            // have no area. The first ring leaves out this one, the last ring the other.
            if (r > 0) AddTriangle(data, a, a + 1, a + row, facing);
            if (r + 1 < static_cast<uint32_t>(rings)) AddTriangle(data, a + 1, a + row + 1, a + row, facing);
        }
    }
    ComputeBounds(data);
    return data;
}

// `part` must be a different object from `into`: the index loop runs to the end of `part`, which
// would keep moving away.
void Append(MeshPrimitiveData& into, const MeshPrimitiveData& part, const Matrix4& matrix) {
    const auto base = static_cast<uint32_t>(into.positions.size());
    const size_t count = part.positions.size();
    // The inverse transpose keeps normals at right angles to a stretched surface: with x doubled,
    // (1, 1, 0) becomes (0.5, 1, 0) before normalizing. The matrix must have an inverse, so no
    // axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (size_t i = 0; i < count; ++i) {
        into.positions.push_back(Vector3(matrix * Vector4(part.positions[i], 1.0f)));
        const Vector3 normal = i < part.normals.size() ? part.normals[i] : Math::Up;
        into.normals.push_back(Math::Normalized(normalMatrix * normal));
        into.uv0.push_back(i < part.uv0.size() ? part.uv0[i] : Vector2(0.0f));
        into.colors.push_back(i < part.colors.size() ? part.colors[i] : Color(1.0f));
        if (!part.uv1.empty() || !into.uv1.empty()) {
            // Pads the vertices that came before with zeros when only `part` has a second set;
            // after the first pass it changes nothing.
            into.uv1.resize(base + i);
            into.uv1.push_back(i < part.uv1.size() ? part.uv1[i] : Vector2(0.0f));
        }
    }
    if (!into.uv1.empty()) into.uv1.resize(into.positions.size());
    // A mirroring matrix turns the winding over; turn it back so fronts stay fronts.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        into.indices.push_back(base + part.indices[i]);
        // With base 10, triangle 0, 1, 2 becomes 10, 11, 12, or 10, 12, 11 when mirrored.
        into.indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
        into.indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
    }
    ComputeBounds(into);
}

// Replaces any normals there were. Smoothing goes by index, so vertices at the same place with
// different indices keep a hard edge.
void ComputeNormals(MeshPrimitiveData& data) {
    data.normals.assign(data.positions.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        // Left unnormalized on purpose: its length is twice the triangle's area, so large
        // triangles weigh more in the sum. Its direction follows the winding, so the indices must
        // already be in front-face order.
        const Vector3 face = glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
        data.normals[a] += face;
        data.normals[b] += face;
        data.normals[c] += face;
    }
    for (auto& normal : data.normals) normal = Math::Normalized(normal);
}

void ComputeBounds(MeshPrimitiveData& data) {
    if (data.positions.empty()) {
        data.boundsMin = data.boundsMax = Vector3(0.0f);
        return;
    }
    // Starting from a real point keeps the origin out: x values 5 and 7 give 5 to 7, not 0 to 7.
    data.boundsMin = data.boundsMax = data.positions.front();
    for (const Vector3& p : data.positions) {
        data.boundsMin = glm::min(data.boundsMin, p);
        data.boundsMax = glm::max(data.boundsMax, p);
    }
}

}  // namespace Engine::Meshes
