/*
 * Numbers clips and voices as a player would and logs the requests it accepts; Load comes first,
 * since Play returns 0 for a clip id not handed out yet.
 */
#include "engine/platform/RecordingAudio.h"

namespace eng {

Result<AudioClip> RecordingAudio::Load(std::string name, std::span<const std::uint8_t> bytes) {
    Result<float> seconds = WavSeconds(bytes);
    if (!seconds) return Error(seconds.kind(), "sound " + name + ": " + seconds.error());
    // Reached only with a readable length, so a failed load leaves no line and uses no id.
    calls_.push_back("load " + name);
    clipNames_.push_back(name);
    return AudioClip{static_cast<int>(clipNames_.size()), std::move(name), *seconds};
}

VoiceId RecordingAudio::Play(const AudioClip& clip) {
    if (clip.id <= 0 || static_cast<std::size_t>(clip.id) > clipNames_.size()) return 0;
    const VoiceId voice = nextVoice_++;
    calls_.push_back("play " + clipNames_[static_cast<std::size_t>(clip.id - 1)] + " #" +
                     std::to_string(voice));
    sounding_.insert(voice);
    return voice;
}

void RecordingAudio::Stop(VoiceId voice) {
    // Nothing is erased for a voice never started or already stopped, so a second Stop adds no
    // line.
    if (sounding_.erase(voice) == 0) return;
    calls_.push_back("stop #" + std::to_string(voice));
}

}  // namespace eng
