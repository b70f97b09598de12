#include "engine/render/ShadowMap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/Frustum.hpp"
#include "engine/render/Gl.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ShaderLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine::Detail::ShadowMap {

namespace {

// Zero means not made yet, which is what the Ensure functions test.
struct Target {
    GLuint framebuffer = 0;
    GLuint depth = 0;
    GLuint dummy = 0;  ///< 1x1 depth at the far plane, bound when there is no shadow map.
    int size = 0;
} target;

// Written by Render, Bind and Release, and read by others through State.
ShadowState state;

void EnsureDummy() {
    if (target.dummy) return;
    glGenTextures(1, &target.dummy);
    glBindTexture(GL_TEXTURE_2D, target.dummy);
    const float far = 1.0f;
    // With the LEQUAL comparison below, a stored depth of 1 passes for every reference up to 1, so
    // everything reads as lit.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &far);
    // The default minifying filter wants mipmaps; with this single level the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

// A change of size keeps the framebuffer and texture names and only allocates new storage. At an
// unchanged size nothing is bound, so Render binds the framebuffer itself.
void EnsureTarget(int size) {
    if (target.framebuffer && target.size == size) return;
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.depth);
    }
    glBindTexture(GL_TEXTURE_2D, target.depth);
    // Sixteen bits: over the map's few hundred metres of depth a step is some 4 mm, far finer than a texel, and
    // the map takes half the memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering with comparison gives four blended taps per lookup: the soft edge comes cheap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so colour writes and reads are switched off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    target.size = size;
}

/// A sphere round the part of the view the shadow map covers.
void FitView(const Camera& camera, float distance, Vector3& center, float& radius) {
    // Needs both distance and farClip above nearClip, since their difference divides below.
    const float far = std::min(distance, camera.farClip);
    const float near = camera.nearClip;
    const float tanHalf = std::tan(camera.fieldOfView * 0.5f * Math::Deg2Rad);
    const float aspect = camera.Aspect();
    // The sphere through the far corners, centred on the view axis as near the middle as that allows.
    const float farHalfDiagonal2 = tanHalf * tanHalf * (1.0f + aspect * aspect) * far * far;
    const float nearHalfDiagonal2 = tanHalf * tanHalf * (1.0f + aspect * aspect) * near * near;
    // Solves for the point on the axis equally far from near and far corners. With a 60 degree
    // view, aspect 1, near 1 and far 59, the squared half diagonals are about 0.7 and 2320.7,
    // which gives along 50 and radius 49.0.
    float along = 0.5f * (far + near + (farHalfDiagonal2 - nearHalfDiagonal2) / (far - near));
    // Wide views put that point beyond the far plane: the same view at 16:9 gives about 71.6, cut
    // to 59. The far corners then set the radius, and the near ones lie closer.
    along = std::min(along, far);
    radius = std::sqrt((far - along) * (far - along) + farHalfDiagonal2);
    const Transform& transform = camera.GetTransform();
    center = transform.Position() + transform.Forward() * along;
}

void Fit(const Camera& camera, const Light& sun, const QualityLevel& level) {
    Vector3 center;
    float radius = 1.0f;
    FitView(camera, level.shadowDistance, center, radius);
    // A look rotation needs an up vector that is not parallel to its direction, so a sun within
    // about 8 degrees of vertical uses Forward instead.
    const Quaternion rotation = Math::LookRotation(
        sun.GetTransform().Forward(), std::abs(sun.GetTransform().Forward().y) > 0.99f ? Math::Forward : Math::Up);
    const Matrix4 lightRotation = glm::inverse(glm::mat4_cast(rotation));
    // Snap the centre to whole texels so the shadow edges do not crawl as the camera moves.
    const float texelWorld = 2.0f * radius / static_cast<float>(level.shadowMapSize);
    Vector3 local = Vector3(lightRotation * Vector4(center, 1.0f));
    // With radius 51.2 and 2048 texels a texel is 0.05, so 3.12 becomes 3.10. Depth needs no
    // snapping, as it does not move the texel grid.
    local.x = std::floor(local.x / texelWorld) * texelWorld;
    local.y = std::floor(local.y / texelWorld) * texelWorld;
    const float backOff = radius + 60.0f;  // Casters behind the view (stands, tall figures) still count.
    // Puts the centre at depth backOff, so the box runs from 60 units in front of the sphere, on
    // the sun's side, to its far side.
    const Matrix4 view = glm::translate(Matrix4(1.0f), -Vector3(local.x, local.y, local.z - backOff)) * lightRotation;
    const Matrix4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, backOff + radius);
    state.lightViewProjection = projection * view;
    // Maps clip space -1..1 to 0..1 on all three axes, giving texture coordinates and the depth to
    // compare.
    const Matrix4 toTexture = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
    state.worldToShadow = toTexture * state.lightViewProjection;
    state.texel = 1.0f / static_cast<float>(level.shadowMapSize);
    state.strength = std::clamp(sun.shadowStrength, 0.0f, 1.0f);
}

void DrawCasters(const Camera& camera) {
    PassState pass;
    pass.viewProjection = state.lightViewProjection;
    pass.shadowPass = true;
    pass.stamp = Pipeline::NextStamp();
    // Culls against the sun's box and not the camera's view, so a caster off screen can still
    // throw its shadow into the picture.
    const Frustum frustum(state.lightViewProjection);
    ResetDrawCache();
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->castShadows || !renderer->IsActiveAndEnabled()) continue;
        const Material* material = renderer->SharedMaterial().get();
        if (!material || !material->castShadows || material->IsTransparent()) continue;
        if ((camera.cullingMask & (1 << renderer->Owner().Layer())) == 0) continue;
        if (renderer->lod == Renderer::Lod::Near) continue;  // The lighter mesh casts for both.
        if (!frustum.Intersects(renderer->WorldBounds())) continue;
        DrawRenderer(pass, *renderer, *material, true);
    }
}

}  // namespace

void Render(const Camera* viewer) {
    EnsureDummy();
    state.active = false;
    state.texture = target.dummy;
    const Light* sun = Light::Sun();
    const QualityLevel& level = Quality::Current();
    if (viewer && sun && sun->shadows && level.shadows && sun->shadowStrength > 0.0f) {
        EnsureTarget(level.shadowMapSize);
        Fit(*viewer, *sun, level);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.size, target.size);
        // Clearing obeys both the scissor and the depth mask, so these settings have to come
        // before glClear. They and the viewport are not put back afterwards.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Pushes stored depths slightly away from the sun, so that lit surfaces do not shadow
        // themselves through rounding.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        DrawCasters(*viewer);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        state.active = true;
        state.texture = target.depth;
    }
    // Comes after the framebuffer is unbound, so the map is not sampled while it is being drawn
    // into.
    Bind();
}

void Bind() {
    EnsureDummy();
    if (!state.texture) state.texture = target.dummy;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, state.texture);
}

const ShadowState& State() { return state; }

void Release() {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.depth) glDeleteTextures(1, &target.depth);
    if (target.dummy) glDeleteTextures(1, &target.dummy);
    // Zeroed names make the Ensure functions build everything anew on next use.
    target = {};
    state = {};
}

}  // namespace Engine::Detail::ShadowMap
