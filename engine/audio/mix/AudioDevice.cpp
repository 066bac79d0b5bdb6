/*
 * Connects a desk to SDL with two threads: SDL's callback pulls rendered blocks, and a decoding
 * thread keeps the streams filled. Open returns a device once SDL has given it an id, and the
 * destructor undoes both SDL steps. The desk must outlive the device, since both threads use it.
 */
#include "engine/audio/mix/AudioDevice.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/mix/MixDesk.h"
#include "engine/base/Log.h"

namespace vantoro {
namespace {

constexpr int kBufferFrames = 16 * kBlockFrames;  // 23 ms.
// A stream's ring of 32768 frames lasts 0.68 s at 48000 Hz, or 0.17 s at pitch 4, well beyond this
// rest.
constexpr int kDecoderRestMilliseconds = 25;

void FillBuffer(void* desk, Uint8* bytes, int length) {
    // The buffer is 16 blocks long, so whole blocks fill it exactly.
    for (std::size_t done = 0; done + sizeof(Block) <= static_cast<std::size_t>(length);
         done += sizeof(Block))
        std::memcpy(bytes + done, static_cast<MixDesk*>(desk)->Render().data(), sizeof(Block));
}

void KeepStreamsFull(const std::stop_token& stop, MixDesk& desk) {
    while (!stop.stop_requested()) {
        desk.FillStreams();
        SDL_Delay(kDecoderRestMilliseconds);
    }
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(MixDesk& desk) {
    const SDL_AudioSpec format{.freq = Audio::kFrequency,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = FillBuffer,
                               .userdata = &desk};
    const bool ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No changes are allowed, so SDL converts to whatever the card wants.
    if (const auto id = ready ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0)
        return std::make_unique<AudioDevice>(id, desk);
    // The error is read before the subsystem is shut down, which is done only if it was started.
    Log::Warning("No audio device, so there will be no sound: {}", SDL_GetError());
    if (ready) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice(std::uint32_t id, MixDesk& desk) : id(id), decoder(KeepStreamsFull, std::ref(desk)) {
    // SDL opens a device paused, so this starts the callbacks.
    SDL_PauseAudioDevice(id, 0);
}

void AudioDevice::Pause(bool paused) { SDL_PauseAudioDevice(id, paused ? 1 : 0); }

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks first; the jthread member then requests a stop and joins after
    // this body.
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace vantoro
