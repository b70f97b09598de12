#pragma once
// Renders what one camera sees into a new square texture: shirt names and numbers.
//
// Each `Render` makes a new texture and hands it over: the caller holds the only reference, so the texture
// is freed as soon as the caller lets it go (a player's kit material replaced, a player gone). The camera
// draws on demand only and keeps no target between renders; leave it disabled, or it also draws every
// frame into the screen.
#include <memory>

#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"

namespace Morwick::Graphics::RenderTextureCreators {

template <class T>
class AbstractRenderTextureCreator : public Utilities::SceneObjectSingleton<T> {
public:
    Engine::Ref<Engine::Camera> camera;  ///< Sees only the content to render.
    int resolution = 256;                ///< Pixels a side of each texture.

    /// A new `resolution` x `resolution` RGBA texture (8 bits a channel, no depth, repeating) holding one
    /// render of `camera`. Without a GL context the texture has its size and no pixels; without a
    /// camera it stays blank, after a warning.
    std::shared_ptr<Engine::RenderTexture> Render() {
        auto texture = Engine::RenderTexture::Create(resolution, resolution, false);
        Engine::Camera* view = camera.Get();
        if (!view) {
            Engine::Log::Warning("{} has no camera to render", Utilities::FullTypeName<T>());
            return texture;
        }
        view->targetTexture = texture;
        Draw(*view, *texture);
        view->targetTexture.reset();
        return texture;
    }

protected:
    /// Fills `target`, which is `view`'s target meanwhile. By default the camera renders its scene.
    virtual void Draw(Engine::Camera& view, Engine::RenderTexture& target) {
        (void)target;
        view.Render();
    }
};

}  // namespace Morwick::Graphics::RenderTextureCreators
