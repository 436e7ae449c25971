#pragma once
// MixerAudio: the desktop's sound-effect player, on SDL_mixer.
//
// Open() starts SDL's audio and opens the default device; the Window must have started SDL
// first (headless, the Window picks SDL's dummy audio driver, which plays into nothing in
// real time). When no device opens, it logs one warning and stays silent: clips still load
// with their lengths and plays still return voices, so whatever follows a sound goes on as
// it would. Delete it before the Window (which shuts SDL down). Main-thread use only.

#include <memory>
#include <vector>

#include "engine/platform/Audio.h"

struct Mix_Chunk;

namespace eng {

class MixerAudio final : public Audio {
  public:
    // Voices that can sound at once; a play beyond them cuts off the oldest.
    static constexpr int kVoices = 8;

    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // A device is open: plays are heard.
    bool Audible() const { return open_; }

    Result<AudioClip> Load(std::string name, std::span<const std::uint8_t> bytes) override;
    VoiceId Play(const AudioClip& clip) override;
    void Stop(VoiceId voice) override;
    bool Playing(VoiceId voice) const override;

  private:
    MixerAudio() = default;
    // The channel voice sounds on, or -1.
    int ChannelOf(VoiceId voice) const;

    bool subsystem_ = false;  // SDL's audio subsystem was started here
    bool open_ = false;       // the device is open
    int frequency_ = 0;       // the device's format, which decoded clips are in
    int frameBytes_ = 0;
    std::vector<Mix_Chunk*> chunks_;     // by clip id - 1; null for silent clips
    std::vector<VoiceId> channelVoice_;  // the voice each channel was given last
    VoiceId nextVoice_ = 1;
};

}  // namespace eng
