#pragma once
// Paints a club's shirt for the interface: the kit's grey preview picture, coloured by the large-kit
// material, is drawn once into a picture of its own that every image of `kitImages` then shows. Drawing
// happens only when the kit changes, on a hidden stage that no other camera sees.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

namespace Engine {
class Camera;
class MeshRenderer;
}  // namespace Engine

namespace Morwick::UI::KitRenderer {

class KitSolver : public Engine::Component {
public:
    static constexpr int PictureSize = 256;  ///< Pixels of the painted shirt, square.
    std::vector<Engine::Ref<Engine::Image>> kitImages;

    /// `maskTexture` is the resource path of the kit's preview picture. Without the large-kit material the
    /// images show the grey picture tinted by the first colour.
    void SetKit(const std::string& maskTexture, Engine::Color color1, Engine::Color color2);
    /// How many times a shirt has been painted, for tests.
    int Paintings() const { return paintings_; }

    void OnDestroy() override;

private:
    bool BuildStage();

    Engine::Ref<Engine::GameObject> stage_;
    Engine::Ref<Engine::Camera> camera_;
    Engine::Ref<Engine::MeshRenderer> shirt_;
    std::shared_ptr<Engine::RenderTexture> picture_;
    int paintings_ = 0;
};

}  // namespace Morwick::UI::KitRenderer
