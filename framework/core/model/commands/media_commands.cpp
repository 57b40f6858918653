/*
 * Turns the sound and music command words into calls on the two shared players, filling in
 * defaults for parameters left out.
 */
#include "framework/core/model/commands/command.h"
#include "framework/core/model/media/music.h"
#include "framework/core/model/media/sound.h"

namespace framework::commands {

void playSound(const Call& call) {
    // The last parameter is a flag written as a number: 0 or nothing is off, and any other number
    // is on.
    VerimondFrameworkSound::instance().play(call.text(0), call.filled(1), call.number(2, 0),
                                            call.number(3, 1), call.number(4, 0) != 0);
}

void stopSound(const Call& call) {
    VerimondFrameworkSound::instance().stop(call.text(0));
}

void stopAllSounds(const Call&) {
    VerimondFrameworkSound::instance().stopAllSounds();
}

void playMusic(const Call& call) {
    constexpr double GENTLE_STEP = 10;
    // The step of 10 stands in only for a missing or unreadable parameter; an empty one reads 0
    // and is passed on as 0.
    VerimondFrameworkMusic::instance().play(call.text(0), call.number(1, 0), call.number(2, 0),
                                            call.number(3, 1), call.number(4, GENTLE_STEP));
}

void stopMusic(const Call& call) {
    VerimondFrameworkMusic::instance().stop(call.text(0));
}

void stopAllMusics(const Call&) {
    VerimondFrameworkMusic::instance().stopAllMusic();
}

}  // namespace framework::commands
