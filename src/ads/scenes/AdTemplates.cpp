/*
 * Builds the three ad services as scene objects and registers a named template for each. Every
 * service goes through `Service`, which creates an inactive object, fills its component and only
 * then activates it, so that `Awake` sees finished data. The ad manager also gets its own canvas
 * with the count-down panel and the no-ad notice, both hidden at first. `AddAdServices` builds all
 * three directly, without going through the templates.
 */
#include "ads/scenes/AdTemplates.hpp"

#include "ads/AdManager.hpp"
#include "ads/AdsConfiguration.hpp"
#include "ads/AppOpenHandler.hpp"
#include "ads/MediumRectangleRoom.hpp"
#include "ads/analytics/AnalyticsManager.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::Ads {
namespace {

using Engine::Align;
namespace Ui = Engine::Ui;

constexpr int kCanvasOrder = 900;  ///< Above the game's screens, below the ads themselves.

// Drops the alpha of a style colour, so that cards come out solid even where the style's panel is
// translucent.
Engine::Color Opaque(Engine::Color color) { return {color.r, color.g, color.b, 1.0f}; }

// Shared by the count-down and the notice: a centred box that uses the panel texture if its file
// is found and a flat fill of the same colour if not.
Ui::Node Card(std::string name, Engine::Vector2 size) {
    static constexpr std::string_view extensions[] = {".png"};
    Ui::Node card = Ui::Box(std::move(name));
    card.Anchor(Align::Center).Size(size.x, size.y);
    // A shade lighter than the screens' panels, so it reads apart from whatever it covers.
    const Ui::Style& style = Ui::CurrentStyle();
    // Moves 35% of the way from panel to highlight: a channel going from 0.2 to 0.6 ends at 0.2 +
    // 0.4 * 0.35 = 0.34.
    const Engine::Color navy = Engine::Math::Lerp(Opaque(style.panel), Opaque(style.highlight), 0.35f);
    // Looking for the file first lets the card do without the texture, as `Load` is then never
    // called for it.
    if (Engine::Assets::Locate("textures/ui/panel", extensions)) {
        auto panel =
            std::const_pointer_cast<Engine::Texture>(Engine::Assets::Load<Engine::Texture>("textures/ui/panel"));
        card.Sliced(panel, {16, 16, 16, 16}, navy);
        card.Get<Engine::Image>().SetBorderScale(0.5f);
    } else {
        card.Background(navy);
    }
    return card;
}

/// A dim cover over the whole screen, so nothing below can be pressed while it shows.
Ui::Node Cover(std::string name) {
    const Engine::Color navy = Opaque(Ui::CurrentStyle().panel);
    return Ui::Box(std::move(name)).Stretch().Background({navy.r, navy.g, navy.b, 0.8f});
}

// Returns the panel and hands the count-down text back through `counter`, which the ad manager
// writes to at each step.
Ui::Node CountdownPanel(Engine::Ref<Engine::Text>& counter) {
    const Ui::Style& style = Ui::CurrentStyle();
    Ui::Node cover = Cover("ShowingAdPanel");
    Ui::Node card = Card("Card", {320, 120});
    card.Object().AddComponent<MediumRectangleRoom>();  // A loading screen may show the medium rectangle.
    cover.Add(card);
    card.Add(Ui::Text("ADVERTISEMENT", 12)
                 .Bold()
                 .TextColor(style.accent)
                 .Anchor(Align::Top, {0, -14})
                 .Size(260, 16)
                 .Align(Align::Center));
    // Matches the first line of the count-down, so the panel never opens on a different text.
    Ui::Node text = Ui::Text("Showing Ad in 3", 30).Bold();
    text.Name("CounterText").Anchor(Align::Center, {0, -2}).Size(280, 40).Align(Align::Center);
    card.Add(text);
    counter = &text.Get<Engine::Text>();
    card.Add(Ui::Box("Rule").Background(style.accent).Anchor(Align::Bottom, {0, 18}).Size(64, 3));
    // Stays hidden until `ShowadAfterCounterPanel` activates it. The card inside then takes its
    // place through `MediumRectangleRoom::OnEnable`.
    cover.Active(false);
    return cover;
}

Ui::Node NoAdNotice() {
    const Ui::Style& style = Ui::CurrentStyle();
    Ui::Node card = Card("AdNotAvailable", {320, 96});
    card.Add(Ui::Text("No ad available", 24).Bold().Anchor(Align::Center, {0, 14}).Size(290, 32).Align(Align::Center));
    card.Add(Ui::Text("Please try again in a little while", 14)
                 .TextColor(style.mutedText)
                 .Anchor(Align::Center, {0, -18})
                 .Size(290, 20)
                 .Align(Align::Center));
    card.Active(false);
    return card;
}

/// Components wake when their object first becomes active: fill the fields first, then activate.
template <class T, class Fill>
Engine::GameObject& Service(const char* name, Engine::Transform* parent, Fill fill) {
    // The `false` creates the object inactive. For the ad manager this puts `UseConfiguration`
    // ahead of `Awake`, which requests ads with the identifiers at once.
    Engine::GameObject& object = Engine::GameObject::Create(name, parent, false);
    fill(object.AddComponent<T>(), object);
    // Wakes the component. If another instance already lives, `Claim` destroys this object, so the
    // reference returned below should not be kept without checking.
    object.SetActive(true);
    return object;
}

Engine::GameObject& BuildAppOpenHandler(Engine::Transform* parent) {
    // Nothing to fill in: the handler runs on the defaults of its fields, among them the 7-second
    // cool-down.
    return Service<AppOpenHandler>("AppOpenHandler", parent, [](AppOpenHandler&, Engine::GameObject&) {});
}

Engine::GameObject& BuildAnalyticsManager(Engine::Transform* parent) {
    return Service<AnalyticsManager>("AnalyticsManager", parent, [](AnalyticsManager& analytics, Engine::GameObject&) {
        const AnalyticsKeys& keys = AdsConfiguration::CurrentOrDefault().analytics;
        analytics.androidGameId = keys.androidGameId;
        analytics.androidSecretKey = keys.androidSecretKey;
        analytics.iosGameId = keys.iosGameId;
        analytics.iosSecretKey = keys.iosSecretKey;
        analytics.enableDebugLogs = keys.enableDebugLogs;
    });
}

}  // namespace

Engine::GameObject& BuildAdManager(Engine::Transform* parent) {
    return Service<AdManager>("AdManager", parent, [](AdManager& ads, Engine::GameObject& object) {
        ads.UseConfiguration(AdsConfiguration::CurrentOrDefault());
        Engine::Canvas::Settings settings;
        settings.sortOrder = kCanvasOrder;
        Ui::Node canvas = Ui::Canvas("AdCanvas", settings);
        // Hangs the canvas under the manager's object, so that the panels belong to the service
        // and not to the scene that built it.
        canvas.Object().GetTransform().SetParent(&object.GetTransform());
        Ui::Node countdown = CountdownPanel(ads.CounterText);
        Ui::Node notice = NoAdNotice();
        canvas.Add(countdown).Add(notice);
        // The manager reaches both panels only through these references and skips a panel whose
        // reference is empty.
        ads.ShowingAdPanel = &countdown.Object();
        ads.AdNotAvailable = &notice.Object();
    });
}

// Only stores the builders under their names; no service exists until a template is built.
void RegisterAdTemplates() {
    Engine::Templates::Register(
        "Ads/AdManager", [](Engine::Transform* parent) -> Engine::GameObject& { return BuildAdManager(parent); });
    Engine::Templates::Register("Ads/AppOpenHandler", [](Engine::Transform* parent) -> Engine::GameObject& {
        return BuildAppOpenHandler(parent);
    });
    Engine::Templates::Register("Ads/AnalyticsManager", [](Engine::Transform* parent) -> Engine::GameObject& {
        return BuildAnalyticsManager(parent);
    });
}

// Calling this while the services live builds three more objects, each of which destroys itself in
// `Claim`.
void AddAdServices() {
    // Analytics first, so that revenue from the first impressions has somewhere to go.
    BuildAnalyticsManager(nullptr);
    BuildAppOpenHandler(nullptr);
    BuildAdManager(nullptr);
}

}  // namespace Morwick::Ads
