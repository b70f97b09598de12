// The counts a leak check reads: each must come back to where it was once what was made is let go.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Window.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/LiveCounts.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

TEST(LiveCountsTest, SubscriptionsCountWhatSignalsHoldUntilTheyLetGo) {
    World::Clear();
    const int64_t before = CountLive().subscriptions;
    {
        Signal<int> signal;
        GameObject& receiver = GameObject::Create("Receiver");
        const Connection kept = signal.Connect([](int) {});
        signal.Connect(Ref<Object>(&receiver), [](int) {});
        signal.Connect([](int) {});
        EXPECT_EQ(CountLive().subscriptions, before + 3);

        signal.Disconnect(kept);
        EXPECT_EQ(CountLive().subscriptions, before + 2);
        // A destroyed receiver's handler is dropped by the next dispatch, not before.
        GameObject::Destroy(&receiver);
        EXPECT_EQ(CountLive().subscriptions, before + 2);
        signal(1);
        EXPECT_EQ(CountLive().subscriptions, before + 1);
        // Growing the list copies its entries; the count stays what the list holds.
        for (int i = 0; i < 40; ++i) signal.Connect([](int) {});
        EXPECT_EQ(CountLive().subscriptions, before + 41);
    }
    EXPECT_EQ(CountLive().subscriptions, before) << "a signal that goes lets go of all it held";
    World::Clear();
}

TEST(LiveCountsTest, GlObjectsCountWhatTheDriverHoldsForUs) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = Window::Open({.width = 64, .height = 64, .vsync = false});
    if (!window) GTEST_SKIP() << "no GL ES 3 context here: " << Window::LastError();
    const int64_t before = CountLive().glObjects;
    {
        const uint8_t pixel[4] = {255, 255, 255, 255};
        auto picture = Texture::FromPixels(1, 1, pixel, Texture::Format::Rgba8);
        EXPECT_EQ(CountLive().glObjects, before + 1);
        auto target = RenderTexture::Create(16, 16, true);
        EXPECT_EQ(CountLive().glObjects, before + 4) << "a colour texture, a framebuffer and a depth buffer";
    }
    EXPECT_EQ(CountLive().glObjects, before);
    EXPECT_GT(CountLive().memoryBytes, 0);
}

}  // namespace
