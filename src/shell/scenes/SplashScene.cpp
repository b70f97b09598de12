#include "engine/ui/Image.hpp"
#include "shell/flow/PanelComponents.hpp"
#include "shell/flow/SplashHandler.hpp"
#include "shell/scenes/ScenePieces.hpp"
#include "shell/scenes/ShellScenes.hpp"

#include "ads/ShowAppOpenAd.hpp"
#include "ads/scenes/AdTemplates.hpp"

namespace Morwick::Shell {

using namespace Engine;

void BuildSplash() {
    Pieces::ApplyTheme();
    // The app opens here: the ad manager, the app-open handler and analytics start now and stay.
    Ads::AddAdServices();
    Ui::Node canvas = Pieces::ScreenCanvas("SplashCanvas");
    canvas.Add(Pieces::Picture("textures/menu/title", Ui::Hex(0x0e1e3d))
                   .Name("Title")
                   .Anchor(Align::Center, {0, 40})
                   .Size(520, 200));
    Ui::Node track = Ui::Box("SplashTrack").Anchor(Align::Bottom, {0, 70}).Size(420, 12).Background(Ui::Hex(0x1e3460));
    Ui::Node fill = Ui::Image(nullptr, Ui::Hex(0xffc629)).Name("SplashFill").Stretch();
    auto& image = fill.Get<Engine::Image>();
    image.SetType(Engine::Image::Type::Filled);
    image.SetFill(Engine::Image::FillMethod::Horizontal, Engine::Image::FillOrigin::Left);
    track.Add(fill);
    canvas.Add(track);
    canvas.Add(Ui::Text("LOADING")
                   .Name("SplashLoading")
                   .Anchor(Align::Bottom, {0, 92})
                   .Size(420, 24)
                   .Align(Align::Center)
                   .Bold());

    GameObject& driver = GameObject::Create("Splash");
    auto& splash = driver.AddComponent<SplashHandler>();
    // The bar fills over the same span the splash waits, so it is full as the menu comes.
    auto& filler = track.Object().AddComponent<LoadingFiller>();
    filler.FillImage = &image;
    filler.FillTime = splash.delay;
    // A cold launch is an opening of the app, too: its app-open ad comes over the splash once the ad has had
    // time to load.
    driver.AddComponent<Ads::ShowAppOpenAd>();
}

}  // namespace Morwick::Shell
