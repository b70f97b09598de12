#include "engine/platform/LocalAdViews.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Assets.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Engine::Detail {
namespace {

constexpr const char* kTitle = "MORWICK FOOTBALL";

std::shared_ptr<Texture> Piece(const std::string& resourcePath) {
    static constexpr std::string_view extensions[] = {".png"};
    if (resourcePath.empty() || !Assets::Locate(resourcePath, extensions)) return nullptr;
    auto texture = Assets::Load<Texture>(resourcePath);
    return std::const_pointer_cast<Texture>(texture);
}

Color Opaque(Color color) { return {color.r, color.g, color.b, 1.0f}; }

/// A box drawn with the sliced panel piece, or plain colour without it.
Ui::Node Card(const LocalAdSettings& settings, std::string name, Color color) {
    Ui::Node card = Ui::Box(std::move(name));
    if (auto panel = Piece(settings.panelTexture)) {
        const float b = settings.panelBorder;
        card.Sliced(panel, {b, b, b, b}, color);
        card.Get<Image>().SetBorderScale(0.5f);  // The pieces are drawn at twice their size in points.
    } else {
        card.Background(color);
    }
    return card;
}

/// The accent tag that says "Ad", as every ad must.
Ui::Node AdTag(const LocalAdSettings& settings, Vector2 size, float textSize) {
    const Ui::Style& style = Ui::CurrentStyle();
    Ui::Node tag = Ui::Box("AdLabel").Size(size.x, size.y);
    if (auto pill = Piece(settings.pillTexture)) {
        const float b = settings.pillBorder;
        tag.Sliced(pill, {b, b, b, b}, style.accent);
        tag.Get<Image>().SetBorderScale(size.y / (2.0f * b));
    } else {
        tag.Background(style.accent);
    }
    tag.Add(Ui::Text("Ad", textSize).Stretch().Align(Align::Center).Bold().TextColor(Opaque(style.panel)));
    return tag;
}

/// What a real ad asks of the player, so a placeholder reads as an ad at a glance.
Ui::Node CallToAction(std::string_view label, Vector2 size, float textSize) {
    const Ui::Style& style = Ui::CurrentStyle();
    Ui::Node action = Ui::Box("Action").Size(size.x, size.y);
    action.Sliced(Ui::FrameTexture(), {1, 1, 1, 1}, style.accent);
    action.Get<Image>().SetBorderScale(2.0f);
    action.Add(Ui::Text(label, textSize).Bold().TextColor(style.accent).Stretch().Align(Align::Center));
    return action;
}

Align AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return Align::Top;
        case AdPosition::Bottom:
            return Align::Bottom;
        case AdPosition::TopLeft:
            return Align::TopLeft;
        case AdPosition::TopRight:
            return Align::TopRight;
        case AdPosition::BottomLeft:
            return Align::BottomLeft;
        case AdPosition::BottomRight:
            return Align::BottomRight;
        case AdPosition::Center:
            return Align::Center;
    }
    return Align::Top;
}

void FillBanner(Ui::Node& card, const LocalAdSettings& settings, AdSize size) {
    const Ui::Style& style = Ui::CurrentStyle();
    const auto w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const std::string dimensions = fmt::format("{} × {}", size.width, size.height);
    if (h < 100.0f) {
        // A strip: the tag on the left, the title and a small line beside it.
        card.Add(AdTag(settings, {30, 18}, 12).Anchor(Align::Left, {10, 0}));
        card.Add(Ui::Text(kTitle, 17).Bold().Anchor(Align::Left, {50, 7}).Size(w - 60, 20).Align(Align::Left));
        card.Add(Ui::Text("Test banner · " + dimensions, 11)
                     .TextColor(style.mutedText)
                     .Anchor(Align::Left, {50, -10})
                     .Size(w - 130, 14)
                     .Align(Align::Left));
        card.Add(CallToAction("PLAY", {62, 26}, 13).Anchor(Align::Right, {-10, 0}));
        return;
    }
    card.Add(AdTag(settings, {40, 22}, 14).Anchor(Align::TopLeft, {10, -10}));
    card.Add(Ui::Box("Rule").Background(style.accent).Anchor(Align::Center, {0, 14}).Size(64, 3));
    card.Add(Ui::Text(kTitle, 26).Bold().Anchor(Align::Center, {0, 40}).Size(w - 24, 34).Align(Align::Center));
    card.Add(
        Ui::Text("Test medium rectangle", 15).Anchor(Align::Center, {0, -10}).Size(w - 24, 20).Align(Align::Center));
    card.Add(CallToAction("PLAY NOW", {120, 34}, 16).Anchor(Align::Center, {0, -56}));
    card.Add(Ui::Text(dimensions, 12)
                 .TextColor(style.mutedText)
                 .Anchor(Align::Bottom, {0, 12})
                 .Size(w - 24, 16)
                 .Align(Align::Center));
}

const char* KindLine(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return "Test interstitial";
        case FullScreenKind::Rewarded:
            return "Test rewarded ad";
        case FullScreenKind::AppOpen:
            return "Test app-open ad";
    }
    return "Test ad";
}

/// Keeps a banner at its size in density-independent points. Where the display reports no density (a desktop
/// window, an offscreen run), a point is taken as the interface's own unit, the layout made for a phone held
/// sideways, so the banner keeps the share of the screen it has on a phone and reads at every size.
class BannerScale final : public Component {
public:
    void OnEnable() override { Apply(); }
    void Update() override {
        if (seen_ != Screen::Version()) Apply();
    }

private:
    void Apply() {
        seen_ = Screen::Version();
        auto* canvas = Owner().GetComponent<Canvas>();
        if (!canvas) return;
        Canvas::Settings settings = canvas->GetSettings();
        const Vector2 reference = glm::max(settings.referenceSize, Vector2(1.0f));
        const float layoutUnit = std::min(Screen::Size().x / reference.x, Screen::Size().y / reference.y);
        const float density = std::max(Screen::PixelsPerPoint(), 1e-3f);
        const float pointScale = std::max(1.0f, layoutUnit / density);
        if (settings.pointScale == pointScale) return;
        settings.pointScale = pointScale;
        canvas->SetSettings(settings);
    }

    uint32_t seen_ = 0;
};

/// The action maps are off while an ad shows, so the ad reads its own keys: Escape (the back key on
/// phones), Enter, and a gamepad's confirm or back button close it once its close button shows.
class AdKeys final : public Component {
public:
    std::function<void()> onClose;
    Ref<GameObject> close;

    void Update() override {
        if (!Pressed()) return;
        if (GameObject* button = close.Get(); button && button->ActiveInHierarchy() && onClose) {
            auto call = onClose;  // May destroy this component's object.
            call();
        }
    }

private:
    static bool Pressed() {
        for (std::string_view key : {"Escape", "AC Back", "Return", "Keypad Enter"}) {
            if (RawInput::KeyDown(key)) return true;
        }
        for (const GamepadState& pad : Gamepads::All()) {
            if (pad.ButtonDown(GamepadButton::South) || pad.ButtonDown(GamepadButton::East)) return true;
        }
        return false;
    }
};

}  // namespace

GameObject& BuildBannerPlaceholder(const LocalAdSettings& settings, AdSize size, AdPosition position) {
    Canvas::Settings canvas;
    canvas.sortOrder = settings.sortOrder;
    canvas.scaling = Canvas::Scaling::ConstantPoints;  // Ad sizes are display points, not layout units.
    Ui::Node root = Ui::Canvas(size.height < 100 ? "BannerAd" : "MediumRectangleAd", canvas);
    root.Object().AddComponent<BannerScale>();
    const Ui::Style& style = Ui::CurrentStyle();
    Ui::Node card = Card(settings, "Ad", Opaque(style.panel));
    card.Anchor(AnchorOf(position)).Size(static_cast<float>(size.width), static_cast<float>(size.height));
    FillBanner(card, settings, size);
    root.Add(card);
    root.Object().DontDestroyOnLoad();
    root.Object().SetActive(false);
    return root.Object();
}

FullScreenPlaceholder BuildFullScreenPlaceholder(const LocalAdSettings& settings, FullScreenKind kind,
                                                 std::function<void()> onClose) {
    const Ui::Style& style = Ui::CurrentStyle();
    Canvas::Settings canvas;
    canvas.sortOrder = settings.sortOrder + 10;
    Ui::Node root = Ui::Canvas("FullScreenAd", canvas);
    // An opaque cover that stops every pointer from reaching the game below.
    root.Add(Ui::Box("Cover").Stretch().Background(Opaque(style.panel) * 0.6f + Color(0, 0, 0, 0.4f)));

    root.Add(AdTag(settings, {64, 30}, 18).Anchor(Align::TopLeft, {20, -16}));

    // A shade lighter than the cover, toward the style's highlight, so the creative stands out.
    Ui::Node card = Card(settings, "Creative", Math::Lerp(Opaque(style.panel), Opaque(style.highlight), 0.35f));
    card.Anchor(Align::Center, {0, 6}).Size(440, 270);
    card.Add(Ui::Text(kTitle, 40).Bold().Anchor(Align::Center, {0, 76}).Size(420, 48).Align(Align::Center));
    card.Add(Ui::Box("Rule").Background(style.accent).Anchor(Align::Center, {0, 42}).Size(80, 4));
    card.Add(Ui::Text(KindLine(kind), 20).Anchor(Align::Center, {0, 12}).Size(420, 26).Align(Align::Center));
    Ui::Node status = Ui::Text(kind == FullScreenKind::Rewarded ? "" : "Close the ad to go back to the game", 18);
    status.Name("Status").TextColor(style.accent).Anchor(Align::Center, {0, -22}).Size(420, 22).Align(Align::Center);
    card.Add(status);
    card.Add(CallToAction("PLAY NOW", {150, 38}, 18).Anchor(Align::Center, {0, -76}));
    root.Add(card);

    root.Add(Ui::Text("Placeholder ad: nothing is loaded from the network", 12)
                 .TextColor(style.mutedText)
                 .Anchor(Align::Bottom, {0, 12})
                 .Size(420, 16)
                 .Align(Align::Center));

    Ui::Node close = Ui::Button("×", onClose).Name("CloseAd").Size(52, 52).Anchor(Align::TopRight, {-16, -12});
    close.Get<Image>().SetTexture(Ui::Disc());
    Selectable::Tints& tints = close.Get<Button>().tints;
    tints.normal = tints.focused = Opaque(style.highlight);
    tints.hover = Math::Lerp(Opaque(style.highlight), style.accent, 0.35f);
    tints.pressed = style.accent;
    close.Get<Text>().SetSize(30);
    // The ad takes the focus, so a submit from code closes it too; a round button needs no frame to show it.
    if (Graphic* frame = close.Get<Button>().focusMark.Get()) GameObject::Destroy(&frame->Owner());
    close.Get<Button>().focusMark = nullptr;
    root.Add(close);

    auto& back = root.Object().AddComponent<AdKeys>();
    back.onClose = std::move(onClose);
    back.close = &close.Object();

    root.Object().DontDestroyOnLoad();
    return {&root.Object(), &close.Object(), &status.Get<Text>()};
}

}  // namespace Engine::Detail
