/*
 * Imitates an ad network with timed tasks and placeholder canvases. Banners and full-screen ads
 * queue their delayed work through Later, which drops it once the owning object's life token has
 * gone. Full-screen ads also share one Hold, which stops game time and the action maps from the
 * first ad shown to the last one closed or destroyed. Delays therefore count real time, since the
 * time scale is zero while an ad shows.
 */
#include "engine/platform/LocalAds.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/input/PlayerInput.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/LocalAdViews.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {
namespace {

/// Held by each local view and ad; delayed work checks it so nothing runs for an object that is gone.
using Life = std::shared_ptr<int>;

// Arguments are taken by value because the coroutine outlives the call that started it. The token
// is weak, so waiting work doesn't prolong it, and it is checked after the wait, before work
// touches the raw `this` it captured.
Task<> After(double seconds, std::weak_ptr<int> life, std::function<void()> work) {
    co_await RealTime(Milliseconds(seconds * 1000.0));
    if (!life.expired()) work();
}

void Later(double seconds, const Life& life, std::function<void()> work) {
    Tasks::Start(After(seconds, life, std::move(work)));
}

/// Game time and the action maps stand still while any full-screen ad shows.
struct Hold {
    int showing = 0;
    float scale = 1.0f;
};
Hold& TheHold() {
    static Hold hold;
    return hold;
}

void HoldGame() {
    Hold& hold = TheHold();
    // Only the step from 0 to 1 saves the scale. With a scale of 0.5, the first ad saves 0.5 and
    // sets 0; a second one saving again would store 0 and lose it.
    if (hold.showing++ == 0) {
        hold.scale = Time::TimeScale();
        Time::SetTimeScale(0.0f);
        PlayerInput::Suspend(true);
    }
}

void ReleaseGame() {
    Hold& hold = TheHold();
    if (hold.showing == 0 || --hold.showing > 0) return;
    PlayerInput::Suspend(false);
    // Someone who set the scale while the ad showed meant it; keep theirs.
    if (Time::TimeScale() == 0.0f) Time::SetTimeScale(hold.scale);
}

AdError NoFill() { return {3, "no fill"}; }

class LocalBanner final : public BannerView {
public:
    LocalBanner(const LocalAdSettings& settings, AdSize size, AdPosition position, int64_t micros)
        : settings_(settings), size_(size), position_(position), micros_(micros) {}
    ~LocalBanner() override { GameObject::Destroy(view_.Get()); }

    void Load() override {
        Later(settings_.loadSeconds, life_, [this] { Loaded(); });
    }
    void Show() override {
        wanted_ = true;
        Refresh();
    }
    void Hide() override {
        wanted_ = false;
        Refresh();
    }
    bool Visible() const override {
        const GameObject* view = view_.Get();
        return view && view->ActiveSelf();
    }
    AdSize Size() const override { return size_; }
    AdPosition Position() const override { return position_; }

private:
    void Loaded() {
        if (!settings_.fill) {
            if (auto call = onLoadFailed) call(NoFill());
            return;
        }
        loaded_ = true;
        // Each filled load is a new ad, so loading again lets the view pay once more.
        counted_ = false;
        const std::weak_ptr<int> alive = life_;
        // Called through a copy, so the running function survives if the handler destroys this
        // view or reassigns the callback.
        if (auto call = onLoaded) call();
        if (!alive.expired()) Refresh();  // The handler may have dropped this view.
    }

    // Matches the canvas to both flags, so Show may come before or after the load finishes. The
    // canvas is built the first time both are true; Hide only deactivates it.
    void Refresh() {
        const bool show = wanted_ && loaded_;
        if (show && !view_) view_ = &Detail::BuildBannerPlaceholder(settings_, size_, position_);
        if (GameObject* view = view_.Get()) view->SetActive(show);
        if (show && !counted_) {
            counted_ = true;  // One impression per loaded ad.
            Later(0.0, life_, [this] {
                if (auto call = onPaid) call(AdValue{micros_});
            });
        }
    }

    LocalAdSettings settings_;
    AdSize size_;
    AdPosition position_;
    int64_t micros_;
    Ref<GameObject> view_;
    bool wanted_ = false;
    bool loaded_ = false;
    bool counted_ = false;
    Life life_ = std::make_shared<int>();
};

class LocalFullScreen final : public FullScreenAd {
public:
    LocalFullScreen(const LocalAdSettings& settings, FullScreenKind kind, int64_t micros)
        : settings_(settings), kind_(kind), micros_(micros) {}
    ~LocalFullScreen() override {
        // An ad destroyed while showing gives back its hold here, or the game would stay frozen.
        // Close clears `showing_` first, so the hold isn't released twice.
        if (showing_) ReleaseGame();
        GameObject::Destroy(view_.root.Get());
    }

    FullScreenKind Kind() const override { return kind_; }
    bool CanShow() const override { return !shown_; }

    void Show(std::function<void(const AdReward&)> onReward) override {
        // `shown_` is never reset, so a second Show fails even after the ad has closed.
        if (shown_) {
            Later(0.0, life_, [this] {
                if (auto call = onShowFailed) call(AdError{1, "this ad was already shown"});
            });
            return;
        }
        shown_ = showing_ = true;
        onReward_ = std::move(onReward);
        HoldGame();
        view_ = Detail::BuildFullScreenPlaceholder(settings_, kind_, [this] { Close(); });
        const bool rewarded = kind_ == FullScreenKind::Rewarded;
        if (rewarded) {
            // Hiding the button blocks the keys too: the placeholder's key handler acts only while
            // the button is active.
            view_.close->SetActive(false);
            Countdown(static_cast<int>(std::ceil(settings_.rewardSeconds)));
        } else {
            EventSystem::SetFocused(view_.close.Get());  // Enter or a gamepad's confirm closes it.
        }
        Later(0.0, life_, [this] {
            const std::weak_ptr<int> alive = life_;
            if (auto call = onOpened) call();
            if (alive.expired()) return;  // The handler may have dropped this ad.
            if (auto call = onPaid) call(AdValue{micros_});
        });
    }

private:
    // The first step takes the fraction, so the whole count lasts `rewardSeconds`. For 2.5 the
    // count starts at 3 and waits 0.5, then 1 and 1 seconds.
    void Countdown(int left) {
        if (Text* status = view_.status.Get()) status->SetText(fmt::format("Reward in {}", left));
        if (left <= 0) return Earned();
        const double step = std::min(1.0, settings_.rewardSeconds - (left - 1));
        Later(std::max(step, 0.0), life_, [this, left] { Countdown(left - 1); });
    }

    // The reward is granted when the count ends, not on closing. The close button appears just
    // before, so `onReward` precedes `onClosed`.
    void Earned() {
        if (Text* status = view_.status.Get()) status->SetText("Reward earned");
        if (GameObject* close = view_.close.Get()) {
            close->SetActive(true);
            EventSystem::SetFocused(close);
        }
        if (auto call = onReward_) call(AdReward{"coins", 1.0});
    }

    void Close() {
        // A repeated close does nothing, so `onClosed` is raised once at most.
        if (!showing_) return;
        showing_ = false;
        GameObject::Destroy(view_.root.Get());
        // The game resumes before `onClosed`, so a handler that shows another ad saves the
        // restored scale, not the zero of this one.
        ReleaseGame();
        // The handler may destroy this ad: nothing of it is touched after the call.
        if (auto call = onClosed) call();
    }

    LocalAdSettings settings_;
    FullScreenKind kind_;
    int64_t micros_;
    Detail::FullScreenPlaceholder view_;
    std::function<void(const AdReward&)> onReward_;
    bool shown_ = false;
    bool showing_ = false;
    Life life_ = std::make_shared<int>();
};

struct Installed {
    std::unique_ptr<AdNetwork> network;
};
Installed& TheInstalled() {
    static Installed installed;
    return installed;
}

}  // namespace

void LocalAdNetwork::Initialize(std::function<void()> onReady) {
    Log::Info("[Ads] local ad network ready: placeholders only");
    // The callback is passed as a parameter, not captured: parameters live in the coroutine, while
    // captures would die with the temporary lambda.
    if (onReady)
        Tasks::Start([](std::function<void()> ready) -> Task<> {
            co_await NextFrame();
            ready();
        }(std::move(onReady)));
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBanner(std::string_view, AdSize size, AdPosition position) {
    // Height alone picks the value: 320 by 50 pays the banner amount, 300 by 250 the medium
    // rectangle one.
    const bool medium = size.height >= 100;
    return std::make_unique<LocalBanner>(settings_, size, position,
                                         medium ? settings_.mediumRectangleMicros : settings_.bannerMicros);
}

void LocalAdNetwork::LoadFullScreen(FullScreenKind kind, std::string_view, FullScreenLoaded done) {
    const int64_t micros = kind == FullScreenKind::Interstitial ? settings_.interstitialMicros
                           : kind == FullScreenKind::Rewarded   ? settings_.rewardedMicros
                                                                : settings_.appOpenMicros;
    // The fill setting is read at the request, not after the wait; without fill the box holds
    // null.
    auto ad = std::make_shared<std::unique_ptr<FullScreenAd>>(
        settings_.fill ? std::make_unique<LocalFullScreen>(settings_, kind, micros) : nullptr);
    Tasks::Start(
        [](double seconds, std::shared_ptr<std::unique_ptr<FullScreenAd>> loaded, FullScreenLoaded answer) -> Task<> {
            co_await RealTime(Milliseconds(seconds * 1000.0));
            // Tested before the call because the order in which arguments are evaluated is
            // unspecified, and the move empties the box.
            const bool filled = *loaded != nullptr;
            answer(std::move(*loaded), filled ? AdError{} : NoFill());
        }(settings_.loadSeconds, std::move(ad), std::move(done)));
}

// Counts showing ads across every local network, as the hold is shared.
int LocalAdNetwork::ShowingCount() { return TheHold().showing; }

AdNetwork& Ads::Network() {
    auto& installed = TheInstalled().network;
    if (!installed) installed = std::make_unique<LocalAdNetwork>();
    return *installed;
}

// Views and ads made earlier carry their own copy of the settings, so they don't depend on the
// network destroyed here.
void Ads::Install(std::unique_ptr<AdNetwork> network) { TheInstalled().network = std::move(network); }

}  // namespace Engine
