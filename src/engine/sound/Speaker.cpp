/*
 * Opens SDL's default output and passes each block that it asks for to the feed, on SDL's thread.
 * The feed must be ready before the constructor returns.
 */
#include "engine/sound/Speaker.h"

#include <SDL.h>

#include <stdexcept>

namespace qel {

Speaker::Speaker(int sampleRate, Feed feed) : _feed(std::move(feed))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());

    // No deviation from this is allowed below, so SDL converts for the hardware and the feed
    // always sees stereo floats at this rate.
    SDL_AudioSpec wanted{.freq = sampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 512, .userdata = this};
    wanted.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<Speaker*>(self)->_feed({reinterpret_cast<float*>(bytes), size_t(size) / sizeof(float)});
    };
    _device = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    if (_device == 0) {
        // Copied first, because later SDL calls may replace the message.
        const std::string problem = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(problem);
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, false);
}

Speaker::~Speaker()
{
    // Waits for a running callback, so _feed is no longer in use when it is destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}
