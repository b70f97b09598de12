/*
 * Lays a text out on a hidden canvas and draws that canvas's quads straight into a texture.
 * `Render` with a text sets up and fits the element, then calls the base class's `Render`, which
 * makes the texture and comes back to `Draw` to fill it. `Create` builds the camera, canvas and
 * element that both steps rely on.
 */
#include "core/graphics/TextCreator.hpp"

#include <algorithm>

#include "engine/render/InterfaceBatch.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Morwick::Graphics::RenderTextureCreators {

namespace {
// Far below the pitch, where no game camera looks; nothing here is drawn by the frame anyway.
const Engine::Vector3 HIDDEN_AT{0.0f, -2000.0f, 0.0f};
constexpr float CAMERA_DISTANCE = 10.0f;
}  // namespace

std::shared_ptr<Engine::RenderTexture> TextCreator::Render(std::string_view value, Engine::Color color, float size) {
    Engine::Text& element = *text;
    element.SetText(value);
    element.SetColor(color);
    element.GetTransform().SetLocalScale(Engine::Vector3(size));
    // Back to the full size before measuring, since an earlier long text may have left the element
    // smaller.
    element.SetSize(settings.fontSize);
    const float width = element.PreferredSize().x * size;
    const float room = settings.pictureUnits * settings.fill;
    // The preferred size leaves out the element's scale, hence the factor `size` in `width`. With
    // the default settings `room` is 256 * 0.94 = 240.64; a name 400 units wide at `size` 0.75
    // takes 300, so its font size drops from 84 to about 67.4.
    if (width > room) element.SetSize(settings.fontSize * room / width);
    return Render();
}

void TextCreator::Draw(Engine::Camera& view, Engine::RenderTexture& target) {
    // Without a text or a root canvas the target is left as it was created.
    Engine::Canvas* canvas = text ? text->Rect().RootCanvas() : nullptr;
    if (!canvas) return;
    // The canvas is disabled, so its elements are collected here on demand, before the quads are
    // built from them.
    canvas->Collect();
    const auto quads = canvas->BuildQuads();
    // Read from right to left: canvas space to world, then world to the camera's clip space.
    const Engine::Matrix4 toClip = view.ViewProjection() * canvas->GetTransform().LocalToWorld();
    Engine::InterfaceBatch::RenderInto(target, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f), [&] {
        Engine::InterfaceBatch::BeginList(toClip);
        for (const Engine::UiQuad& quad : quads) Engine::InterfaceBatch::AddQuad(quad.corners, quad.texture);
    });
}

TextCreator& TextCreator::Create(Engine::Transform* parent, Settings settings) {
    Engine::GameObject& root = Engine::GameObject::Create("TextCreator", parent);
    root.GetTransform().SetPosition(HIDDEN_AT);

    Engine::GameObject& cameraObject = Engine::GameObject::Create("TextCreatorCamera", &root.GetTransform());
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -CAMERA_DISTANCE});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    // Half the picture's height: 128 units above and below the centre frame a canvas 256 units
    // high.
    camera.orthographicSize = settings.pictureUnits * 0.5f;
    camera.nearClip = 0.1f;
    // The canvas lies 10 units ahead of the camera, well inside the range from 0.1 to 20.
    camera.farClip = CAMERA_DISTANCE * 2.0f;
    camera.clearFlags = Engine::Camera::Clear::Color;
    camera.background = Engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // No scene layer is drawn by this camera; it lends `Draw` its view and projection, and the
    // text comes from the canvas's quads.
    camera.cullingMask = 0;
    camera.SetEnabled(false);

    Engine::Canvas::Settings canvasSettings;
    canvasSettings.mode = Engine::Canvas::RenderMode::World;
    canvasSettings.worldPixelsPerUnit = settings.pixelsPerUnit;
    Engine::GameObject& canvasObject = Engine::GameObject::Create("TextCreatorCanvas", &root.GetTransform());
    // Added here rather than left to the canvas's waking: under an object still being built it has not woken.
    auto& square = canvasObject.AddComponent<Engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>(canvasSettings);
    square.SetSizeDelta(Engine::Vector2(settings.pictureUnits));
    canvas.SetEnabled(false);

    Engine::GameObject& textObject = Engine::GameObject::Create("Text", &canvasObject.GetTransform());
    textObject.AddComponent<Engine::RectTransform>().Stretch();
    auto& element = textObject.AddComponent<Engine::Text>();
    element.SetFont(Engine::Font::DefaultBold());
    element.SetAlignment(Engine::Align::Center);
    element.SetSize(settings.fontSize);

    auto& creator = root.AddComponent<TextCreator>();
    creator.camera = Engine::Ref<Engine::Camera>(&camera);
    creator.text = Engine::Ref<Engine::Text>(&element);
    // The same values sized the camera and canvas above. Changing `pictureUnits` on the creator
    // later would alter the fitting of long texts but not the framed square.
    creator.settings = settings;
    return creator;
}

}  // namespace Morwick::Graphics::RenderTextureCreators
