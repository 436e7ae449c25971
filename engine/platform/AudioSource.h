#pragma once
// AudioSource: plays a clip on its object, through the engine's audio service.
//
// The clip sounds from Play until it ends, Stop is called, or the source stops being active
// and enabled (its object deactivated or destroyed): whatever ends the object ends its
// sound. Without an audio service it plays silently. Main-thread use only.

#include "engine/core/Component.h"
#include "engine/platform/Audio.h"

namespace eng {

class AudioSource : public Component {
  public:
    // The clip the next Play starts; the getter reads the setting back.
    const AudioClip& Clip() const { return clip_; }
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }

    // Starts the clip (a clip still sounding from an earlier Play stops first).
    void Play();
    void Stop();
    // The clip is sounding.
    bool IsPlaying() const;

  protected:
    void OnDisable() override { Stop(); }

  private:
    Audio* Service() const;

    AudioClip clip_;
    VoiceId voice_ = 0;
};

}  // namespace eng
