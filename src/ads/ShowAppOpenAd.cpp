#include "ads/ShowAppOpenAd.hpp"

#include "ads/AdManager.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/task/Waits.hpp"

namespace Morwick::Ads {

void ShowAppOpenAd::Start() { StartRoutine(AskLater()); }

Engine::Task<> ShowAppOpenAd::AskLater() {
    co_await Engine::GameTime(kDelaySeconds);
    // Nobody would see an ad put up while the app is away; the app-open handler asks when it comes back.
    if (Engine::Platform::Paused()) co_return;
    if (AdManager* ads = AdManager::Instance()) ads->ShowAppOpenAd();
}

}  // namespace Morwick::Ads
