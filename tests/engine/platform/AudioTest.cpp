// Sound effects: WAV lengths, the SDL_mixer player on SDL's dummy driver, and an audio
// source whose sound ends with its object.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Files.h"
#include "engine/platform/MixerAudio.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Services.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

std::vector<std::uint8_t> PackSound(const char* name) {
    auto bytes = ReadFile(std::filesystem::path(NB_SOURCE_DIR) / "assets/Sounds" / name);
    // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns a
    // value. A missing file is reported by name and the caller gets an empty vector.
    EXPECT_TRUE(bytes) << name;
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

TEST(Audio, AWavLengthIsItsSamplesOverItsRate) {
    // 0.8 s and 2.4 s of mono 16-bit sound.
    EXPECT_NEAR(WavSeconds(PackSound("colour-finished.wav")).value(), 0.8f, 1e-3f);
    EXPECT_NEAR(WavSeconds(PackSound("picture-finished.wav")).value(), 2.4f, 1e-3f);
    // Starts with the right four letters but stops after seven bytes, so the reader has to check
    // the length as well as the tag.
    const std::vector<std::uint8_t> junk = {'R', 'I', 'F', 'F', 1, 2, 3};
    EXPECT_FALSE(WavSeconds(junk));
}

TEST(Audio, TheMixerPlaysAndStopsVoicesOnTheDummyDriver) {
    // Set before the mixer opens the device, so that the test needs no sound hardware.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    {
        auto audio = MixerAudio::Open();
        ASSERT_TRUE(audio->Audible());
        const AudioClip clip = audio->Load("shape", PackSound("colour-finished.wav")).value();
        EXPECT_EQ(clip.name, "shape");
        // The tolerance is wider than for the raw file because converting to the device's format
        // may shift the length slightly.
        EXPECT_NEAR(clip.seconds, 0.8f, 0.01f);  // in the device's format, the same time
        EXPECT_FALSE(audio->Load("junk", std::vector<std::uint8_t>{1, 2, 3}));

        const VoiceId first = audio->Play(clip);
        const VoiceId second = audio->Play(clip);
        // Zero means that no voice was started, which is also the answer for the empty clip below.
        EXPECT_NE(first, 0);
        EXPECT_NE(first, second);
        EXPECT_TRUE(audio->Playing(first));
        audio->Stop(first);
        EXPECT_FALSE(audio->Playing(first));
        EXPECT_TRUE(audio->Playing(second));  // a voice stops only itself
        EXPECT_EQ(audio->Play(AudioClip{}), 0);
    }
    // Called after the inner scope has closed, so the mixer object is destroyed while SDL is still
    // up.
    SDL_Quit();
}

TEST(Audio, ASourceFallsSilentWithItsObject) {
    testing::TempDir dir;
    auto services = Services::ForTests(dir.Path(), dir.Path());
    // The cast to a reference throws if the test services hold another kind of audio, which fails
    // the test here.
    auto& audio = dynamic_cast<RecordingAudio&>(*services->audio);
    const AudioClip clip = audio.Load("bell", PackSound("colour-finished.wav")).value();
    Engine engine;
    // The engine gets a raw pointer. The services are declared before it, so they are destroyed
    // after it.
    engine.SetServices(services.get());

    GameObject& a = engine.CreateObject("a");
    auto& source = a.AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    a.SetActive(false);  // deactivated: silent
    EXPECT_EQ(audio.SoundingCount(), 0u);

    GameObject& b = engine.CreateObject("b");
    auto& other = b.AddComponent<AudioSource>();
    other.SetClip(clip);
    other.Play();
    other.Play();  // again: the first play stops
    engine.DestroyImmediate(b);
    // Voice 1 is stopped by deactivating the first object, voice 2 by the second Play on the other
    // source, and voice 3 by destroying its object. Every play is thus matched by one stop.
    EXPECT_EQ(audio.Calls(),
              (std::vector<std::string>{"load bell", "play bell #1", "stop #1", "play bell #2",
                                        "stop #2", "play bell #3", "stop #3"}));
}

}  // namespace
}  // namespace eng
