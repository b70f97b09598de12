#pragma once
// A simple particle system: bursts (`Emit`) and a steady rate, each particle flying from the object along
// a cone round its +z, falling under gravity, its colour and size blended over its life. Particles live in
// the world once emitted. Draws from the cosmetic random generator, so it never changes play.
#include <vector>
#include "engine/render/Renderer.hpp"

namespace Engine {

struct ParticleSettings {
    int maxParticles = 200;
    float lifetime = 1.0f;    ///< Seconds of game time.
    float startSpeed = 3.0f;  ///< m/s, scaled by 0.7 to 1 at random.
    float coneAngle = 25.0f;  ///< Degrees from +z a particle may leave at.
    float rate = 0.0f;        ///< Particles a second while playing.
    float startSize = 0.1f;   ///< Metres across.
    float endSize = 0.0f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Vector3 gravity{0.0f, -9.81f, 0.0f};  ///< m/s².
    float drag = 0.0f;                    ///< Share of speed lost per second.
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    ParticleSettings settings;

    void Emit(int count);
    void Play() { playing_ = true; }
    /// Stops the rate; with `clear` also removes the particles alive.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Update() override;
    Bounds WorldBounds() const override;
    const Mesh* DrawMesh() const override { return mesh_.get(); }
    Matrix4 DrawMatrix() const override { return Matrix4(1.0f); }
    void PrepareDraw(Vector3 viewer) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
    };
    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_;
    float owed_ = 0.0f;  ///< Fraction of a particle the rate has built up.
    bool playing_ = true;
};

}  // namespace Engine
