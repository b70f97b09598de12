#pragma once
// Pooled ground decals and shadows. Each renderer is a scene-wide component that builds, when it starts,
// one ring of `poolSize` copies per template under `holder` and hands the copies out in turn: a copy comes
// round again after `poolSize` further uses, whoever had it.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/loaders/Pool.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Morwick::MatchEngine::Graphics {

template <class T>
class AbstractEventRenderer : public Morwick::Utilities::SceneObjectSingleton<T> {
public:
    int poolSize = 8;                       ///< Copies per template.
    Engine::Ref<Engine::Transform> holder;  ///< Parent of the copies; the renderer's own object when empty.

    /// The template keys, one pool each, in order.
    virtual std::span<const std::string> Templates() const = 0;

    void Start() override {
        Engine::Transform* parent = holder ? holder.Get() : &this->GetTransform();
        pool.clear();
        for (const std::string& key : Templates()) pool.emplace_back(key, parent, poolSize);
        OnPoolsBuilt();
    }

    std::vector<Loaders::Pool<Engine::GameObject>> pool;

protected:
    virtual void OnPoolsBuilt() {}
    /// The next copy of pool `index`, or null when there is no such pool or its copy is gone.
    Engine::GameObject* Next(size_t index) { return index < pool.size() ? pool[index].Get() : nullptr; }
};

/// Dirt marks of kicks (kind 0) and slide tackles (kind 1). The marks are drawn from above by `camera`
/// into a picture of `ground` that the grass shader lays over the pitch (the globals "_DirtTexture" and
/// "_DirtRect"). The camera draws only when a mark is placed, and only the marks still in the pools show,
/// so a pool of N keeps the last N marks of its kind. The marks' holder is active only while they are
/// drawn, so no other camera sees them.
class DirtRenderer : public AbstractEventRenderer<DirtRenderer> {
public:
    static constexpr const char* DIRT_TEXTURE = "_DirtTexture";
    static constexpr const char* DIRT_RECT = "_DirtRect";

    std::vector<std::string> templates;  ///< Kind 0 the kick's mark, kind 1 the tackle's.
    Engine::Ref<Engine::Camera> camera;  ///< Set over `ground`, looking straight down, when the pools are built.
    Engine::Vector4 ground{-3.0f, -3.0f, 88.0f, 63.0f};  ///< x0, z0, x1, z1 in metres: where marks can show.
    int resolution = 1024;  ///< Pixels along the longer side of the picture: 9 cm a pixel over the pitch.

    std::span<const std::string> Templates() const override { return templates; }

    /// Places the next mark of `kind` at the ground under `position`, turned by `rotation` (an invalid,
    /// zero rotation counts as none), then draws the marks once.
    void SetPosition(int kind, Engine::Vector3 position, Engine::Quaternion rotation);
    /// How many times the marks were drawn: once at the start, then once per placed mark.
    int RenderCount() const { return renders_; }

    void Start() override;
    void OnDestroy() override;

protected:
    void OnPoolsBuilt() override;

private:
    void Draw();
    std::shared_ptr<Engine::RenderTexture> picture_;
    int renders_ = 0;
};

/// Ground shadows of the players' bodies.
class ShadowRenderer : public AbstractEventRenderer<ShadowRenderer> {
public:
    std::vector<std::string> templates;
    std::span<const std::string> Templates() const override { return templates; }
    /// The next shadow of the first template, shown; empty when there is none.
    Engine::Ref<Engine::Transform> Get();
};

/// Small shadows under the feet.
class FootShadowRenderer : public AbstractEventRenderer<FootShadowRenderer> {
public:
    std::vector<std::string> templates;
    std::span<const std::string> Templates() const override { return templates; }
    /// The next foot shadow of the first template, shown; empty when there is none.
    Engine::Ref<Engine::Transform> Get();
};

}  // namespace Morwick::MatchEngine::Graphics
