#include "host/desktop/speaker.h"

#include <alsa/asoundlib.h>

namespace host {
namespace {

void ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
            const char* /*format*/, ...) {}

}  // namespace

Speaker::Speaker() {
    // Without a sound card the sound library prints its every step of looking for one; having no sound is
    // no news, and the game stays silent.
    snd_lib_error_set_handler(ignore);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) open();
}

void Speaker::open() {
    if (device_ || !SDL_WasInit(SDL_INIT_AUDIO)) return;
    SDL_AudioSpec format{};
    format.freq = Mixer::RATE;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.callback = fill;
    format.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    SDL_PauseAudioDevice(device_, 0);
}

void Speaker::close() {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

rt::Audio::Voice Speaker::play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds,
                               int repeats, rt::SoundTransform transform) {
    // A loop may be heard later; anything else would be stale by then.
    if (!device_ && repeats == 0) return 0;
    // The device must not wait for the decoder.
    auto sound = mixer_.decoded(samples);
    const std::lock_guard lock(mutex_);
    return mixer_.play(std::move(sound), startMilliseconds, repeats, transform);
}

void Speaker::setTransform(Voice voice, rt::SoundTransform transform) {
    const std::lock_guard lock(mutex_);
    mixer_.setTransform(voice, transform);
}

void Speaker::stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    mixer_.stop(voice);
}

void Speaker::fill(void* speaker, Uint8* stream, int size) {
    auto& self = *static_cast<Speaker*>(speaker);
    const std::lock_guard lock(self.mutex_);
    self.mixer_.mix({reinterpret_cast<float*>(stream), static_cast<std::size_t>(size) / sizeof(float)});
}

}  // namespace host
