/*
 * Takes the six clip planes straight out of a view-projection and rejects a box only when it lies
 * wholly behind one of them.
 */
#pragma once
// Private to the render module: the six planes of a view-projection, for culling boxes.
#include "engine/render/Mesh.hpp"

namespace Engine::Detail {

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        // GLM stores columns, so after the transpose m[i] is row i, and m[3] + m[0] states the
        // clip rule x >= -w.
        const Matrix4 m = glm::transpose(viewProjection);
        planes_[0] = m[3] + m[0];
        planes_[1] = m[3] - m[0];
        planes_[2] = m[3] + m[1];
        planes_[3] = m[3] - m[1];
        planes_[4] = m[3] + m[2];
        planes_[5] = m[3] - m[2];
    }

    bool Intersects(const Bounds& bounds) const {
        const Vector3 center = bounds.Center(), extents = bounds.Extents();
        for (const Vector4& plane : planes_) {
            const float reach =
                extents.x * std::abs(plane.x) + extents.y * std::abs(plane.y) + extents.z * std::abs(plane.z);
            // The planes are not normalised: distance and reach scale alike, so the sign still
            // holds.
            if (glm::dot(Vector3(plane), center) + plane.w + reach < 0.0f) return false;
        }
        return true;
    }

private:
    Vector4 planes_[6];
};

}  // namespace Engine::Detail
