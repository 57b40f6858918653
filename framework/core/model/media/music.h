#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/data/object.h"
#include "runtime/media/sound.h"

namespace framework {

/// Plays looping tracks of the asset store, fading from one to the next, and follows the portal's music
/// switch.
class VerimondFrameworkMusic final : public rt::Object {
public:
    static constexpr std::string_view PLAYING = "playing";
    static constexpr std::string_view FADEIN = "fadein";
    static constexpr std::string_view FADEOUT = "fadeout";
    /// Running on in silence while the switch is off.
    static constexpr std::string_view STOPED = "stoped";

    static VerimondFrameworkMusic& instance();

    /// Fades the other tracks out. Each tick of a fade covers 1/`step` of what is left; `step` is from 1
    /// to 10.
    void play(const std::string& name, double startPosition = 0, double pan = 0, double volume = 1,
              double step = 1);
    void stop(const std::string& name);
    void stopAllMusic();

private:
    struct Track {
        std::string name;
        std::unique_ptr<rt::SoundChannel> playing;
        double volume = 0;
        double step = 1;
        std::string_view state = FADEIN;
    };

    VerimondFrameworkMusic();

    Track* find(const std::string& name);
    void fadeOut(Track& track);
    void followSwitch();
    void startTimer();
    void tick();
    /// One tick's worth; true while there is further to go.
    bool fade(Track& track) const;

    bool on_ = true;
    std::vector<Track> tracks_;
    rt::Subscription switch_;
    rt::Subscription timer_;
};

}  // namespace framework
