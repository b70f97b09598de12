/*
 * Plays generated tones through the audio engine and checks what sounds, for how long and from
 * which side. SetUp reads two clips from WAV bytes built in memory; sources then play them while
 * Frames steps the runtime, and the tests watch the count of playing sounds and the list of
 * started ones. The call that returns that list also empties it, so a read sees only what was
 * started since the last one. TearDown closes the device and fails the test if the warning count
 * has moved from its recorded baseline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

/// A mono 16-bit WAV of a tone, `seconds` long.
AssetFile Tone(std::string resourcePath, float seconds) {
    const uint32_t rate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::vector<unsigned char> bytes;
    // Little-endian, as WAV wants it: put(22050, 4) appends 0x22 0x56 0x00 0x00.
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    auto tag = [&](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data:
    // half a second is 11025 frames, 22050 data bytes and a size of 22086.
    tag("RIFF"), put(36 + frames * 2, 4), tag("WAVE");
    // In order: chunk size, PCM, one channel, sample rate, bytes per second, bytes per frame, bits
    // per sample.
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    tag("data"), put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(i * 0.1))), 2);
    return AssetFile{std::move(resourcePath), "tone.wav", std::move(bytes)};
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Time::Reset();
        // Taken before the clips are read, because reading one can open the device and warn.
        warnings = Log::WarningCount();
        beep = AssetReader<AudioClip>::Read(Tone("Sound/beep", 0.5f));
        crowd = AssetReader<AudioClip>::Read(Tone("Sound/crowd", 0.25f));
        ASSERT_TRUE(beep && crowd);
        // Drops whatever an earlier test left in the list.
        Audio::TakePlayedSounds();
    }
    void TearDown() override {
        World::Clear();
        Audio::Close();
        EXPECT_EQ(Log::WarningCount(), warnings) << "the dummy driver is a device like any other";
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::RunFrame(false);
    }

    uint64_t warnings = 0;
    AssetPtr<AudioClip> beep, crowd;
};

TEST_F(AudioTest, ClipsPlayForTheirLengthAndAreListedOnce) {
    EXPECT_TRUE(Audio::IsOpen());
    EXPECT_NEAR(beep->Length(), 0.5f, 1e-3f);
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    source.clip = beep;
    source.Play();
    source.PlayOneShot(crowd, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Audio::PlayingCount(), 2);
    EXPECT_EQ(Audio::TakePlayedSounds(), (std::vector<std::string>{"Sound/beep", "Sound/crowd"}));
    EXPECT_TRUE(Audio::TakePlayedSounds().empty());

    Frames(20);  // 0.33 s: the one-shot is over, the clip is not.
    EXPECT_EQ(Audio::PlayingCount(), 1);
    EXPECT_TRUE(source.IsPlaying());
    // 31 frames in all, about 0.517 s, just past the clip's half second.
    Frames(11);
    EXPECT_FALSE(source.IsPlaying());

    // Playing again restarts; a paused game does not stop sound, which runs on unscaled time.
    Time::SetTimeScale(0.0f);
    source.Play();
    source.Play();
    EXPECT_EQ(Audio::PlayingCount(), 1);
    Frames(31);
    EXPECT_FALSE(source.IsPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, LoopsLastUntilStoppedAndDieWithTheirSource) {
    GameObject& object = GameObject::Create("crowd");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = crowd;
    source.loop = true;
    source.spatialBlend = 1.0f;
    GameObject::Create("ears").AddComponent<AudioListener>();
    object.GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    source.Play();
    // Two seconds, eight times the length of the clip.
    Frames(120);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.PlayOneShot(beep);
    object.SetActive(false);
    EXPECT_EQ(Audio::PlayingCount(), 0) << "a disabled source falls silent";
    object.SetActive(true);
    source.Play();
    // The count must fall at once, before another frame runs; the frame at the end then steps the
    // engine with the source gone.
    GameObject::Destroy(&object);
    EXPECT_EQ(Audio::PlayingCount(), 0);
    Frames(1);
}

TEST_F(AudioTest, PositionalSoundsPanByTheListenersLeftAndRight) {
    GameObject& ears = GameObject::Create("ears");
    ears.AddComponent<AudioListener>();
    ears.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // Facing +x.
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    source.spatialBlend = 1.0f;
    struct Case {
        Vector3 position;
        int angle;
        float volume;
    };
    // The volumes fit a straight fall from 1 at distance 1 to 0 at distance 50: ten units away
    // gives 1 - (10 - 1) / 49, about 0.816, and 60 units is held at 0. Angles run clockwise from
    // straight ahead.
    const Case cases[] = {
        {{10.0f, 0.0f, 0.0f}, 0, 1.0f - 9.0f / 49.0f},    // Ahead.
        {{0.0f, 0.0f, -10.0f}, 90, 1.0f - 9.0f / 49.0f},  // Right, for a listener facing +x.
        {{0.0f, 0.0f, 5.0f}, 270, 1.0f - 4.0f / 49.0f},   // Left.
        {{-60.0f, 0.0f, 0.0f}, 180, 0.0f},                // Behind and out of reach.
    };
    for (const Case& c : cases) {
        source.GetTransform().SetPosition(c.position);
        // No case expects -2, so a call that leaves the angle unset shows up.
        int angle = -2;
        EXPECT_NEAR(Detail::Placement(source, angle), c.volume, 1e-4f) << c.angle;
        EXPECT_EQ(angle, c.angle);
    }
    source.spatialBlend = 0.0f;
    int angle = -2;
    EXPECT_EQ(Detail::Placement(source, angle), 1.0f);
    EXPECT_EQ(angle, -1) << "flat";
}

TEST_F(AudioTest, VolumeAndMuteDoNotChangeWhatIsPlayedOrListed) {
    Audio::SetMuted(true);
    // Above the range, so it is clamped to 1.
    Audio::SetVolume(3.0f);
    EXPECT_EQ(Audio::Volume(), 1.0f);
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    source.PlayOneShot(beep);
    Frames(1);
    EXPECT_EQ(Audio::PlayingCount(), 1);
    EXPECT_EQ(Audio::TakePlayedSounds(), (std::vector<std::string>{"Sound/beep"}));
    Audio::SetMuted(false);
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingPlaysSilentlyAfterOneWarning) {
    Audio::Close();
    ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    // Reading a clip opens the closed device again, so the driver name set above takes effect here
    // and the one warning is logged during this call.
    auto clip = AssetReader<AudioClip>::Read(Tone("Sound/whistle", 0.5f));
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(Log::WarningCount() - warnings, 1u);
    // Takes the expected warning into the baseline; TearDown would fail on it otherwise.
    warnings = Log::WarningCount();
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    source.PlayOneShot(clip);
    EXPECT_EQ(Audio::TakePlayedSounds(), (std::vector<std::string>{"Sound/whistle"}));
}

}  // namespace
