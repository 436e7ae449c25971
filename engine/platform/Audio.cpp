/*
 * Finds how long a WAV sound lasts by having SDL decode it and dividing the sample bytes by the
 * format's byte rate.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>

namespace eng {

Result<float> WavSeconds(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return Error(std::string("cannot read the sound: ") + SDL_GetError());
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &format, &samples, &length))
        return Error(ErrorKind::kDamaged, std::string("not a WAV sound: ") + SDL_GetError());
    SDL_FreeWAV(samples);
    const int frameBytes = (SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
    if (frameBytes <= 0 || format.freq <= 0)
        return Error(ErrorKind::kDamaged, "a WAV sound without samples");
    // Bytes, then frames, then seconds: 176400 bytes of 16-bit stereo at 44100 Hz give 176400 / 4
    // / 44100 = 1.
    return static_cast<float>(static_cast<double>(length) / frameBytes / format.freq);
}

}  // namespace eng
