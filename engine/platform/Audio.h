#pragma once
// Audio: the platform's sound-effect player. A clip is decoded once (Load) and then played
// any number of times, each play on a voice of its own that sounds until the clip ends or
// the voice is stopped. Play and Stop never block.
//
// Implementations: MixerAudio (SDL_mixer; SDL's dummy driver headless) and RecordingAudio
// (a test double that keeps a list of what was asked of it). Main-thread use only.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Result.h"

namespace eng {

// A clip the audio service has decoded. Clips are values: copy them freely; they stay
// playable as long as the service that loaded them.
struct AudioClip {
    int id = 0;         // 0: no sound (a clip that could not be loaded)
    std::string name;   // what the clip is called in the log
    float seconds = 0;  // its length as it plays
    bool Playable() const { return id != 0; }
};

// The id of one play of a clip; 0 is no voice.
using VoiceId = std::int64_t;

class Audio {
  public:
    virtual ~Audio() = default;

    // Decodes a WAV file's bytes into a clip called name; an error says why it cannot be.
    virtual Result<AudioClip> Load(std::string name, std::span<const std::uint8_t> bytes) = 0;
    // Starts clip on a new voice and returns it (0 when nothing could start, e.g. an empty
    // clip).
    virtual VoiceId Play(const AudioClip& clip) = 0;
    // Stops voice at once; harmless for a voice that ended, was stopped, or is 0.
    virtual void Stop(VoiceId voice) = 0;
    // The voice is still sounding.
    virtual bool Playing(VoiceId voice) const = 0;
};

// The length in seconds of the sound in a WAV file's bytes, or why it cannot be read.
Result<float> WavSeconds(std::span<const std::uint8_t> bytes);

}  // namespace eng
