/*
 * Lets a test play the outside world by hand: AdsTest installs the doubles into the engine, the
 * code under test calls them, and the test answers through the raw pointers it kept. Load requests
 * wait in a list until Fill or Fail takes one out. The network, its banners and its ads all write
 * to the fixture's journal by reference, so none of them may be used after the fixture is gone.
 */
#pragma once
// A scripted ad network and a recording analytics service, and a fixture that runs real frames with them.
//
// The scripted network answers nothing by itself: a test fills or fails each pending load, and pays,
// rewards or closes each shown ad, so the order of every callback is the test's to choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsConfiguration.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Morwick::Testing {

using Engine::FullScreenKind;

/// What happened, in order, as short lines ("load Interstitial", "show Interstitial", "pay ...").
using Journal = std::vector<std::string>;

inline const char* KindName(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return "Interstitial";
        case FullScreenKind::Rewarded:
            return "Rewarded";
        case FullScreenKind::AppOpen:
            return "AppOpen";
    }
    // Reached for a kind the switch does not list; it keeps journal lines and failure messages
    // printable.
    return "?";
}

class ScriptedBanner final : public Engine::BannerView {
public:
    // Inside the initialiser, unit in the parentheses is the parameter and the one outside is the
    // member.
    ScriptedBanner(Journal& journal, std::string unit, Engine::AdSize size, Engine::AdPosition position)
        : journal_(journal), unit(std::move(unit)), size_(size), position_(position) {}
    void Load() override { journal_.push_back("load " + Name()); }
    // Showing and hiding change only the flag and leave no journal line, so tests check them
    // through Visible.
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    bool Visible() const override { return visible_; }
    Engine::AdSize Size() const override { return size_; }
    Engine::AdPosition Position() const override { return position_; }
    // Every size other than the standard banner is reported as "Mrec".
    std::string Name() const { return size_ == Engine::AdSize::Banner() ? "Banner" : "Mrec"; }

    Journal& journal_;
    std::string unit;

private:
    Engine::AdSize size_;
    Engine::AdPosition position_;
    bool visible_ = false;
};

class ScriptedAd final : public Engine::FullScreenAd {
public:
    ScriptedAd(Journal& journal, FullScreenKind kind) : journal_(journal), kind_(kind) {}
    FullScreenKind Kind() const override { return kind_; }
    // An ad can be shown once: after Show this stays false, even when the ad has been closed.
    bool CanShow() const override { return !shown; }
    void Show(std::function<void(const Engine::AdReward&)> onReward) override {
        journal_.push_back(std::string("show ") + KindName(kind_));
        shown = true;
        // Stored and not called, so the test decides when, or whether, the user earns the reward.
        reward = std::move(onReward);
    }
    /// The user closes it: the handler may destroy this ad, so nothing is touched after.
    void Close() {
        // The local copy keeps the callable alive while it runs, even if the handler destroys the
        // ad and the onClosed member with it.
        auto call = onClosed;
        if (call) call();
    }
    // The amount is in millionths, so 1500000 stands for 1.5 units of currency.
    void Pay(int64_t micros) {
        if (onPaid) onPaid(Engine::AdValue{micros});
    }

    bool shown = false;
    std::function<void(const Engine::AdReward&)> reward;

private:
    Journal& journal_;
    FullScreenKind kind_;
};

class ScriptedNetwork final : public Engine::AdNetwork {
public:
    struct Load {
        FullScreenKind kind;
        std::string unit;
        Engine::FullScreenLoaded done;
    };

    explicit ScriptedNetwork(Journal& journal) : journal_(journal) {}
    std::string_view Name() const override { return "Scripted"; }
    // Only the call is recorded; the completion callback is neither kept nor run.
    void Initialize(std::function<void()>) override { journal_.push_back("initialize"); }
    std::unique_ptr<Engine::BannerView> CreateBanner(std::string_view unit, Engine::AdSize size,
                                                     Engine::AdPosition position) override {
        auto banner = std::make_unique<ScriptedBanner>(journal_, std::string(unit), size, position);
        // Entries are not removed when a banner is destroyed, so one may be used only while its
        // owner still holds it.
        banners.push_back(banner.get());
        return banner;
    }
    void LoadFullScreen(FullScreenKind kind, std::string_view unit, Engine::FullScreenLoaded done) override {
        journal_.push_back(std::string("load ") + KindName(kind));
        // The request returns before it is answered, so the caller sees a load in progress, as
        // with a real network.
        loads.push_back({kind, std::string(unit), std::move(done)});
    }

    /// Answers the oldest pending load of that kind with an ad, which stays reachable here.
    ScriptedAd* Fill(FullScreenKind kind) {
        // The load leaves the list before its callback runs, since the callback may ask for the
        // next ad at once and add to the same list.
        auto answer = Take(kind);
        auto ad = std::make_unique<ScriptedAd>(journal_, kind);
        // Taken before ownership moves to the callback; the pointer is good only while the
        // receiver keeps the ad.
        ScriptedAd* raw = ad.get();
        answer.done(std::move(ad), {});
        return raw;
    }
    void Fail(FullScreenKind kind, std::string message) {
        Take(kind).done(nullptr, Engine::AdError{3, std::move(message)});
    }
    int Pending(FullScreenKind kind) const {
        return static_cast<int>(
            std::count_if(loads.begin(), loads.end(), [kind](const Load& l) { return l.kind == kind; }));
    }

    std::vector<ScriptedBanner*> banners;  ///< Owned by whoever asked for them.
    std::vector<Load> loads;

private:
    Load Take(FullScreenKind kind) {
        // Searches from the front, so requests of one kind are answered in order. With
        // Interstitial, Rewarded, Interstitial pending, taking an Interstitial removes the first
        // and leaves the other two.
        auto found = std::find_if(loads.begin(), loads.end(), [kind](const Load& l) { return l.kind == kind; });
        // EXPECT_NE marks the test as failed but lets it run on, so the branch below returns a
        // callback that does nothing; calling an empty std::function would throw instead.
        EXPECT_NE(found, loads.end()) << "no pending load of " << KindName(kind);
        if (found == loads.end())
            return {kind, {}, [](std::unique_ptr<Engine::FullScreenAd>, const Engine::AdError&) {}};
        // Moved out first, because erase destroys the element and invalidates the iterator.
        Load taken = std::move(*found);
        loads.erase(found);
        return taken;
    }
    Journal& journal_;
};

class RecordingAnalytics final : public Engine::AnalyticsService {
public:
    void Initialize() override { ++initialized; }
    void TrackAdRevenue(const Engine::AdRevenueEvent& event) override { revenue.push_back(event); }
    // Only the name is kept, and TrackValue adds to the same list, so a test sees both sorts in
    // one order but not their parameters or values.
    void TrackEvent(std::string_view name, const std::map<std::string, std::string>&) override {
        events.emplace_back(name);
    }
    void TrackValue(std::string_view name, double) override { events.emplace_back(name); }

    int initialized = 0;
    std::vector<Engine::AdRevenueEvent> revenue;
    std::vector<std::string> events;
};

/// Real frames at 1280 x 720, the repository's assets, a scripted network and recorded analytics; every
/// log line is kept.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Engine state is global to the process, so what an earlier test left is cleared before
        // anything new is installed.
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::RawInput::Reset();
        Engine::EventSystem::Reset();
        Engine::Screen::Set(1280, 720, 1.0f);
        Engine::UiSystem::Install();
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        Ads::AdsConfiguration::SetCurrent(nullptr);
        auto scripted = std::make_unique<ScriptedNetwork>(journal);
        // Taken before Install receives the ownership; the same is done for the analytics below.
        network = scripted.get();
        Engine::Ads::Install(std::move(scripted));
        auto recording = std::make_unique<RecordingAnalytics>();
        analytics = recording.get();
        Engine::Analytics::Install(std::move(recording));
        // The lowest level lets detailed lines reach the listener too, so tests can look for them
        // with Logged.
        Engine::Log::SetLevel(Engine::Log::Level::Trace);
        Engine::Log::SetListener([this](Engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The world goes first, while the ads, analytics and log listener are still installed for
        // anything its objects do on the way out.
        Engine::World::Clear();
        // The listener captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Engine::Log::SetListener({});
        Engine::Log::SetLevel(Engine::Log::Level::Warning);
        Engine::Ads::Install(nullptr);
        Engine::Analytics::Install(nullptr);
        Engine::Time::SetTimeScale(1.0f);
        Engine::EventSystem::Reset();
        Engine::RawInput::Reset();
    }

    void Frame() {
        // Input starts its new frame before the engine runs, so the frame works with that frame's
        // input.
        Engine::RawInput::BeginFrame();
        Engine::Runtime::RunFrame(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Runs whole frames for about `seconds` of real time.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Matches part of a line, among all lines collected since SetUp.
    bool Logged(std::string_view text) const {
        return std::any_of(log.begin(), log.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Journal journal;
    ScriptedNetwork* network = nullptr;
    RecordingAnalytics* analytics = nullptr;
    std::vector<std::string> log;
};

}  // namespace Morwick::Testing
