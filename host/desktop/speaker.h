#pragma once

#include <SDL.h>

#include <mutex>

#include "host/native/mixer.h"
#include "runtime/platform/host.h"

namespace host {

/// The mixer on the system's audio device. Without a device it is silent.
class Speaker final : public rt::Audio {
public:
    Speaker();
    ~Speaker() override { close(); }

    /// Between `close` and `open` the device is let go and the voices wait.
    void open();
    void close();

    Voice play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds, int repeats,
               rt::SoundTransform transform) override;
    void setTransform(Voice voice, rt::SoundTransform transform) override;
    void stop(Voice voice) override;

private:
    static void fill(void* speaker, Uint8* stream, int size);

    /// The device asks for samples on a thread of its own.
    std::mutex mutex_;
    Mixer mixer_{rt::trace};
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace host
