/*
 * Turns mesh data held in memory into GL buffers and keeps the two in step. `Create` and `SetData`
 * store the data and call `Apply`, which fills in normals, measures the bounds and, given a GL
 * context, calls `Upload`. `Upload` weaves the separate arrays into one vertex array in a shared
 * scratch list and writes it to buffers that are made once and then reused. After an edit through
 * `EditData`, nothing reaches the GPU until `Apply` is called.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>

#include "engine/render/DriverAllocations.hpp"
#include "engine/render/Gl.hpp"

namespace Engine {

namespace {
struct GpuVertex {
    float position[3];
    float normal[3];
    float uv0[2];
    float uv1[2];
    float color[4];
    float joints[4];
    float weights[4];
};

// The place in this table is the attribute number a shader reads: 0 position, 1 normal, 2 and 3
// texture coordinates, 4 colour, 5 joints, 6 weights. Everything is a float, 22 per vertex, so the
// stride is 88 bytes. The vertex buffer must be bound first, as each pointer call records it.
void Layout() {
    constexpr GLsizei stride = sizeof(GpuVertex);
    const struct {
        GLint size;
        size_t offset;
    } attributes[] = {{3, offsetof(GpuVertex, position)}, {3, offsetof(GpuVertex, normal)},
                      {2, offsetof(GpuVertex, uv0)},      {2, offsetof(GpuVertex, uv1)},
                      {4, offsetof(GpuVertex, color)},    {4, offsetof(GpuVertex, joints)},
                      {4, offsetof(GpuVertex, weights)}};
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
}

// One list for all meshes, keeping its memory between uploads; its contents last only until the
// next upload.
std::vector<GpuVertex>& Scratch() {
    static std::vector<GpuVertex> scratch;
    return scratch;
}
}  // namespace

// Absolute values add up how far each axis can reach, which saves moving eight corners. Extents
// (2, 1, 0) turned 90 degrees about z become (1, 2, 0). The w part is dropped, so the matrix must
// not be a projection.
Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center = Vector3(matrix * Vector4(Center(), 1.0f));
    const Vector3 extents = Extents();
    Vector3 world(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        world[axis] = std::abs(matrix[0][axis]) * extents.x + std::abs(matrix[1][axis]) * extents.y +
                      std::abs(matrix[2][axis]) * extents.z;
    }
    return {center - world, center + world};
}

// A default box already contains the origin; start from the first point to get a tight one.
void Bounds::Encapsulate(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

std::shared_ptr<Mesh> Mesh::Create(MeshPrimitiveData data) {
    std::shared_ptr<Mesh> mesh(new Mesh());
    mesh->SetData(std::move(data));
    return mesh;
}

Mesh::~Mesh() {
    if (!Gl::HasContext()) return;
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void Mesh::SetData(MeshPrimitiveData data) {
    data_ = std::move(data);
    Apply();
}

void Mesh::Apply() {
    // Only a differing count triggers this. After moving points without changing their number,
    // clear the normals to have them made anew. `Upload` relies on one normal per position.
    if (data_.normals.size() != data_.positions.size()) Meshes::ComputeNormals(data_);
    Meshes::ComputeBounds(data_);
    if (Gl::HasContext()) Upload();
}

void Mesh::Upload() {
    const Detail::DriverAllocations driver;
    const size_t count = data_.positions.size();
    auto& vertices = Scratch();
    vertices.resize(count);
    // An optional array counts only if it has one entry per position; otherwise the whole of it is
    // replaced by defaults.
    const bool hasUv0 = data_.uv0.size() == count, hasUv1 = data_.uv1.size() == count;
    const bool hasColor = data_.colors.size() == count,
               hasSkin = data_.joints.size() == count && data_.weights.size() == count;
    for (size_t i = 0; i < count; ++i) {
        GpuVertex& v = vertices[i];
        const Vector3 p = data_.positions[i], n = data_.normals[i];
        const Vector2 a = hasUv0 ? data_.uv0[i] : Vector2(0.0f), b = hasUv1 ? data_.uv1[i] : Vector2(0.0f);
        const Color c = hasColor ? data_.colors[i] : Color(1.0f);
        const Vector4 w = hasSkin ? data_.weights[i] : Vector4(0.0f);
        v = {{p.x, p.y, p.z},      {n.x, n.y, n.z}, {a.x, a.y},          {b.x, b.y},
             {c.r, c.g, c.b, c.a}, {0, 0, 0, 0},    {w.x, w.y, w.z, w.w}};
        if (hasSkin) {
            for (int j = 0; j < 4; ++j) v.joints[j] = static_cast<float>(data_.joints[i][static_cast<size_t>(j)]);
        }
    }
    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        Layout();
    } else {
        glBindVertexArray(vertexArray_);
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only
        // the latter is bound again.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    }
    // Growing buffers are reallocated; shrinking ones keep their storage and take a sub-update.
    const size_t vertexBytes = count * sizeof(GpuVertex);
    // With 100 vertices the buffer takes 8800 bytes; a later 40 overwrite the first 3520 and the
    // capacity stays 8800.
    if (vertexBytes > vertexCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices.data(), GL_DYNAMIC_DRAW);
        vertexCapacity_ = vertexBytes;
    } else if (vertexBytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    }
    const size_t indexBytes = data_.indices.size() * sizeof(uint32_t);
    if (indexBytes > indexCapacity_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), data_.indices.data(),
                     GL_DYNAMIC_DRAW);
        indexCapacity_ = indexBytes;
    } else if (indexBytes > 0) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), data_.indices.data());
    }
    glBindVertexArray(0);
    // Draws must use this count, since a buffer that once held more still has old indices after
    // it.
    uploadedIndices_ = static_cast<int>(data_.indices.size());
}

}  // namespace Engine
