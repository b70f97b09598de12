#include "ads/ShowAppOpenAd.hpp"

#include "ads/AdManager.hpp"
#include "engine/task/Waits.hpp"

namespace Morwick::Ads {

void ShowAppOpenAd::Start() { StartRoutine(AskLater()); }

Engine::Task<> ShowAppOpenAd::AskLater() {
    co_await Engine::GameTime(kDelaySeconds);
    if (AdManager* ads = AdManager::Instance()) ads->ShowAppOpenAd();
}

}  // namespace Morwick::Ads
