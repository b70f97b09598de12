/*
 * Simulates particles on the CPU in world space and turns them into one mesh of quads facing the
 * viewer. `Update` ages and moves the particles, removes the expired ones, then emits what the
 * rate has built up; `Emit` can also be called directly for a burst. `PrepareDraw` rebuilds the
 * mesh from the same particle list, so it must run before the mesh is drawn. Since positions are
 * already in the world, the draw matrix is the identity and moving the object affects only later
 * particles.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

ParticleSystem::ParticleSystem() : mesh_(Mesh::Create({})) {
    SetSharedMaterial(Detail::DefaultLineMaterial());
    castShadows = false;
}

void ParticleSystem::Emit(int count) {
    Random& random = Random::Cosmetic();
    const Transform& transform = GetTransform();
    // A full system drops the rest of the request: with 195 alive and a maximum of 200, `Emit(10)`
    // adds 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        const float tilt = random.Range(0.0f, settings.coneAngle);
        const float spin = random.Range(0.0f, 360.0f);
        // Tilts the forward axis away from +z first, then spins it round z. In the other order the
        // spin would leave the axis where it was and every particle would leave in one plane.
        const Vector3 local = Math::Euler(0.0f, 0.0f, spin) * (Math::Euler(tilt, 0.0f, 0.0f) * Math::Forward);
        const float speed = settings.startSpeed * random.Range(0.7f, 1.0f);
        particles_.push_back({transform.Position(), transform.Rotation() * local * speed, 0.0f});
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Update() {
    const float delta = Time::DeltaTime();
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity += settings.gravity * delta;
        // The clamp stops a long frame from reversing the motion: drag 5 over 0.3 s would give a
        // factor of -0.5, and gives 0 instead.
        particle.velocity *= std::max(0.0f, 1.0f - settings.drag * delta);
        particle.position += particle.velocity * delta;
    }
    // Expired particles go before the emission below, so their places count as free under
    // `maxParticles`.
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= settings.lifetime; });
    if (!playing_ || settings.rate <= 0.0f) return;
    // Carries the fraction between frames. At rate 30 and 0.02 s a frame, 0.6 is owed and nothing
    // leaves; the next frame reaches 1.2, emits one and keeps 0.2.
    owed_ += settings.rate * delta;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

Bounds ParticleSystem::WorldBounds() const {
    const Vector3 here = GetTransform().Position();
    Bounds bounds{here, here};
    for (const Particle& particle : particles_) bounds.Encapsulate(particle.position);
    // Positions are quad centres, so the box grows by the larger full size. A corner lies about
    // 0.71 of the size from the centre, which this covers at any turn of the quad.
    const float pad = std::max(settings.startSize, settings.endSize);
    return {bounds.min - Vector3(pad), bounds.max + Vector3(pad)};
}

void ParticleSystem::PrepareDraw(Vector3 viewer) {
    MeshPrimitiveData& data = mesh_->EditData();
    data.positions.clear();
    data.normals.clear();
    data.uv0.clear();
    data.colors.clear();
    data.indices.clear();
    for (const Particle& particle : particles_) {
        // The floor on the lifetime avoids dividing by zero when it is set to 0.
        const float t = std::clamp(particle.age / std::max(settings.lifetime, 1e-4f), 0.0f, 1.0f);
        const float half = Math::LerpUnclamped(settings.startSize, settings.endSize, t) * 0.5f;
        const Color color = Math::Lerp(settings.startColor, settings.endColor, t);
        const Vector3 toViewer = Math::Normalized(viewer - particle.position);
        Vector3 right = Math::Normalized(glm::cross(Math::Up, toViewer));
        // Seen from straight above or below, the cross product vanishes; a fixed axis keeps the
        // quad from collapsing.
        if (right == Vector3(0.0f)) right = Math::Right;
        const Vector3 up = glm::cross(toViewer, right);
        const auto first = static_cast<uint32_t>(data.positions.size());
        const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vector2& c : corners) {
            data.positions.push_back(particle.position + (right * c.x + up * c.y) * half);
            data.normals.push_back(toViewer);
            // Flips v so the picture's top row is at the quad's top: corner (-1, -1) gets (0, 1)
            // and corner (1, 1) gets (1, 0).
            data.uv0.push_back({c.x * 0.5f + 0.5f, 0.5f - c.y * 0.5f});
            data.colors.push_back(color);
        }
        // Two triangles share four vertices; the second particle, with `first` 4, adds 4, 5, 6 and
        // 4, 6, 7.
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh_->Apply();
}

}  // namespace Engine
