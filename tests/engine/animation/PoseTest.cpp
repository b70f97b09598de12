/*
 * Compares SampleChannel with a plain binary search over steady, bunched and repeated key times.
 * Both must choose the same pair of keys and blend them to exactly equal values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/Pose.hpp"

using namespace Engine;

namespace {

// Key i holds (i, i * i), so y climbs by 1, 3, 5 and so on, and blending the wrong pair shows. The
// times are moved last because the loop needs their count.
ClipChannelData Channel(std::vector<float> times) {
    ClipChannelData channel;
    channel.target = ClipChannelData::Target::Position;
    for (size_t i = 0; i < times.size(); ++i) channel.values.emplace_back(float(i), float(i * i), 0.0f, 0.0f);
    channel.times = std::move(times);
    return channel;
}

/// The value between the two keys around `time`, found by halving: what sampling must give.
Vector4 Expected(const ClipChannelData& channel, float time) {
    const auto& t = channel.times;
    if (time <= t.front()) return channel.values.front();
    if (time >= t.back()) return channel.values.back();
    // Picks the first key later than the time, so the divisor below is above zero even among
    // repeated keys. For 0.5, 0.5, 0.5, 1, 1, 2 at time 1, next is 5 and the result is key 4.
    const size_t next = static_cast<size_t>(std::upper_bound(t.begin(), t.end(), time) - t.begin());
    const float u = (time - t[next - 1]) / (t[next] - t[next - 1]);
    return channel.values[next - 1] + (channel.values[next] - channel.values[next - 1]) * u;
}

}  // namespace

TEST(SampleChannel, FindsTheKeysAroundEveryTimeOnSteadyAndUnevenKeys) {
    std::vector<float> steady;
    for (int i = 0; i <= 60; ++i) steady.push_back(float(i) / 30.0f);
    const std::vector<ClipChannelData> channels = {
        Channel(steady),
        Channel({0.0f, 0.01f, 0.02f, 1.5f, 1.51f, 2.0f}),  // bunched at both ends
        Channel({0.0f, 1.9f, 1.95f, 1.97f, 1.99f, 2.0f}),  // all near the end
        Channel({0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 2.0f}),     // repeated keys
        Channel({0.0f, 2.0f}),
    };
    for (size_t c = 0; c < channels.size(); ++c) {
        const ClipChannelData& channel = channels[c];
        std::vector<float> times = {-1.0f, 2.5f};
        for (float key : channel.times) times.insert(times.end(), {key, key - 1e-4f, key + 1e-4f});
        for (int i = 0; i <= 400; ++i) times.push_back(float(i) / 200.0f);
        for (float time : times) {
            const Vector4 got = SampleChannel(channel, time);
            const Vector4 want = Expected(channel, time);
            EXPECT_EQ(got, want) << "channel " << c << " at " << time;
        }
    }
}
