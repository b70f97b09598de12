#include "shell/scenes/ScenePieces.hpp"

#include "ads/BigBannerAdEnabler.hpp"
#include "ads/MediumRectangleRoom.hpp"
#include "core/input/ScenePlayerInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/flow/PanelComponents.hpp"
#include "shell/seams/Pictures.hpp"
#include "widgets/theme/Theme.hpp"

namespace Morwick::Shell::Pieces {

using namespace Engine;

namespace {

/// Keeps a picture covering its whole canvas at its own proportions, cropping what overflows: stretched
/// over a 4:3 or 21:9 screen, the floodlights and the stadium's rim would be squeezed.
class CoverCanvas final : public Component {
public:
    void OnEnable() override { Place(); }
    void Update() override {
        if (!placed_ || seen_ != Screen::Version()) Place();
    }

private:
    void Place() {
        auto* image = Owner().GetComponent<Engine::Image>();
        auto* rect = Owner().GetComponent<RectTransform>();
        const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
        if (!image || !image->GetTexture() || !canvas) return;
        const Texture& picture = *image->GetTexture();
        const Vector2 room = canvas->Size();
        if (picture.Width() <= 0 || picture.Height() <= 0 || room.y <= 0.0f) return;
        const float aspect = static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
        const Vector2 size =
            room.x / room.y > aspect ? Vector2(room.x, room.x / aspect) : Vector2(room.y * aspect, room.y);
        rect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
        placed_ = true;  // Built before it joins its canvas, it tries again on the next frame.
        seen_ = Screen::Version();
    }

    bool placed_ = false;
    uint32_t seen_ = 0;
};

}  // namespace

void ApplyTheme() { Morwick::UI::Theme::Apply(); }

void AddPlayerInput() { GameObject::Create("PlayerInput").AddComponent<Morwick::Input::ScenePlayerInput>(); }

Ui::Node Picture(std::string_view resourcePath, Color fallback) {
    auto texture = Shell::Picture(resourcePath);
    Ui::Node node = Ui::Image(texture, texture ? Color(1.0f) : fallback);
    node.Get<Engine::Image>().SetPreserveAspect(true);
    return node;
}

Ui::Node ScreenCanvas(std::string name, int sortOrder) {
    Canvas::Settings settings;
    settings.sortOrder = sortOrder;
    Ui::Node canvas = Ui::Canvas(std::move(name), settings);
    auto texture = Shell::Picture("textures/menu/background");
    Ui::Node background = Ui::Image(texture, texture ? Color(1.0f) : Ui::Hex(0x08132a)).Name("Background").Stretch();
    if (texture) background.Object().AddComponent<CoverCanvas>();
    canvas.Add(background);
    return canvas;
}

Ui::Node LoadingPanel(const Ui::Node& canvas, float fillSeconds) {
    // Stretched over everything and drawn last, so it takes every press while the next scene comes.
    Ui::Node panel = Ui::Panel(canvas, "LoadingPanel").Stretch().Background(Ui::Hex(0x08132a, 0.97f));
    // The wait is the medium rectangle's place: it shows at the bottom left instead of the top banner, and
    // the title and bar step aside for it.
    panel.Object().AddComponent<Ads::BigBannerAdEnabler>();
    Ui::Node content = Ui::Box("LoadingContent").Anchor(Align::Center).Size(400, 90);
    content.Object().AddComponent<Ads::MediumRectangleRoom>();
    panel.Add(content);
    content.Add(Ui::Heading("LOADING").Name("LoadingTitle").Anchor(Align::Top).Size(400, 40).Align(Align::Center));
    Ui::Node track = Ui::Box("LoadingTrack").Anchor(Align::Bottom, {0, 16}).Size(360, 10).Background(Ui::Hex(0x1e3460));
    Ui::Node fill = Ui::Image(nullptr, Ui::Hex(0xffc629)).Name("LoadingFill").Stretch();
    auto& image = fill.Get<Engine::Image>();
    image.SetType(Engine::Image::Type::Filled);
    image.SetFill(Engine::Image::FillMethod::Horizontal, Engine::Image::FillOrigin::Left);
    image.SetFillAmount(0.0f);
    track.Add(fill);
    content.Add(track);
    auto& filler = panel.Object().AddComponent<LoadingFiller>();
    filler.FillImage = &image;
    filler.FillTime = fillSeconds;
    panel.Active(false);
    return panel;
}

}  // namespace Morwick::Shell::Pieces
