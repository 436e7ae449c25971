/*
 * Forwards requests to the engine's audio service, looked up anew on each call, and remembers one
 * voice, so a source has at most one play to stop.
 */
#include "engine/platform/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/platform/Services.h"

namespace eng {

Audio* AudioSource::Service() const {
    const Engine& e = engine();
    return e.HasServices() ? e.services().audio.get() : nullptr;
}

void AudioSource::Play() {
    Stop();
    if (Audio* audio = Service()) voice_ = audio->Play(clip_);
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    if (Audio* audio = Service()) audio->Stop(voice_);
    // Forgotten even without a service, so a repeated Stop returns early.
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    const Audio* audio = Service();
    return audio && voice_ != 0 && audio->Playing(voice_);
}

}  // namespace eng
