#pragma once
// RecordingAudio: the audio service of tests. It plays nothing and writes down every request
// as one line, in order:
//   "load NAME"          a clip was loaded (its length read from the WAV bytes)
//   "play NAME #V"       clip NAME started on voice V
//   "stop #V"            voice V was stopped while it was still sounding
// A voice sounds from its play until it is stopped (the double keeps no clock).

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace eng {

class RecordingAudio final : public Audio {
  public:
    Result<AudioClip> Load(std::string name, std::span<const std::uint8_t> bytes) override;
    VoiceId Play(const AudioClip& clip) override;
    void Stop(VoiceId voice) override;
    bool Playing(VoiceId voice) const override { return sounding_.count(voice) != 0; }

    const std::vector<std::string>& Calls() const { return calls_; }
    // The voices sounding now.
    std::size_t SoundingCount() const { return sounding_.size(); }
    void Clear() { calls_.clear(); }

  private:
    std::vector<std::string> calls_;
    std::vector<std::string> clipNames_;  // by clip id - 1
    std::set<VoiceId> sounding_;
    VoiceId nextVoice_ = 1;
};

}  // namespace eng
