/*
 * Decodes sound effects into SDL_mixer chunks and plays them on a fixed set of channels. Load
 * gives a clip an id that indexes the chunk list; Play hands out a voice number and notes it
 * against the channel it took. Stop and Playing look the voice up there, so a number whose channel
 * has passed to a later play finds nothing.
 */
#include "engine/platform/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound (") + SDL_GetError() + "); effects stay silent");
        return audio;
    }
    // Each flag is set right after its step succeeds, so the destructor undoes just the steps that
    // were done, whichever return is taken.
    audio->subsystem_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no sound device (") + Mix_GetError() +
                     "); effects stay silent");
        return audio;
    }
    audio->open_ = true;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&audio->frequency_, &format, &channels);
    // With 16-bit stereo this is 16 / 8 * 2 = 4 bytes a frame; at 44100 Hz a chunk of 176400 bytes
    // then lasts 1 second.
    audio->frameBytes_ = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_AllocateChannels(kVoices);
    audio->channelVoice_.assign(kVoices, 0);
    return audio;
}

MixerAudio::~MixerAudio() {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    if (open_) Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    if (open_) Mix_CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<AudioClip> MixerAudio::Load(std::string name, std::span<const std::uint8_t> bytes) {
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
    if (open_) {
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) return Error("sound " + name + ": " + Mix_GetError());
        // The chunk holds samples in the device's format, not the file's.
        seconds =
            frameBytes_ > 0 && frequency_ > 0
                ? static_cast<float>(static_cast<double>(chunk->alen) / frameBytes_ / frequency_)
                : 0.0f;
    } else {
        Result<float> length = WavSeconds(bytes);
        if (!length) return Error(length.kind(), "sound " + name + ": " + length.error());
        seconds = *length;
    }
    // A failed load returns before this and uses up no id; without a device, the null entry keeps
    // ids and positions in step.
    chunks_.push_back(chunk);
    return AudioClip{static_cast<int>(chunks_.size()), std::move(name), seconds};
}

VoiceId MixerAudio::Play(const AudioClip& clip) {
    if (clip.id <= 0 || static_cast<std::size_t>(clip.id) > chunks_.size()) return 0;
    const VoiceId voice = nextVoice_++;
    Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(clip.id - 1)];
    if (!open_ || !chunk) return voice;  // silent: the voice ends at once
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every voice is busy: the oldest gives way.
        channel = Mix_GroupOldest(-1);
        if (channel >= 0) {
            Mix_HaltChannel(channel);
            channel = Mix_PlayChannel(channel, chunk, 0);
        }
    }
    if (channel < 0) {
        Log::Warning("audio: " + clip.name + " could not start (" + Mix_GetError() + ")");
        return voice;
    }
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int MixerAudio::ChannelOf(VoiceId voice) const {
    // 0 marks a channel with no voice, so a search for 0 would find an idle channel.
    if (voice <= 0) return -1;
    for (std::size_t c = 0; c < channelVoice_.size(); ++c)
        if (channelVoice_[c] == voice) return static_cast<int>(c);
    return -1;
}

void MixerAudio::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    // Needed because Mix_HaltChannel(-1) would halt every channel.
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudio::Playing(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace eng
