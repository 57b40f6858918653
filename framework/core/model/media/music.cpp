/*
 * Fades looping tracks in and out on one shared timer. `play`, `stop` and the music switch set a
 * track's state and wanted volume, and `tick` moves the real volume towards it. A track that
 * arrives settles as playing or stopped, or is erased after a fade out. The timer ends itself once
 * nothing is fading, so code that changes a state must also call `startTimer`.
 */
#include "framework/core/model/media/music.h"

#include <algorithm>

#include "api/api.h"
#include "framework/core/model/media/playback.h"
#include "framework/framework.h"
#include "framework/ini_params.h"

namespace framework {
namespace {

constexpr double TICK_MILLISECONDS = 1000.0 / 30;
constexpr double MAX_STEP = 10;
/// A fade that has come this close jumps the rest.
constexpr double NEAR_ENOUGH = 0.1;

}  // namespace

VerimondFrameworkMusic& VerimondFrameworkMusic::instance() {
    static const std::shared_ptr<VerimondFrameworkMusic> player(new VerimondFrameworkMusic);
    return *player;
}

VerimondFrameworkMusic::VerimondFrameworkMusic()
    : switch_(api::VerimondApi::addEventListener(api::VerimondApiEvent::MUSIC_ON_CHANGE,
                                                 [this] { followSwitch(); })) {
    followSwitch();
}

void VerimondFrameworkMusic::play(const std::string& name, double startPosition, double pan, double volume,
                                  double step) {
    // This fades out the wanted track too. If it is already there, it is turned round below and
    // fades in from its present volume instead of starting again.
    stopAllMusic();
    Track* track = find(name);
    if (track) {
        track->playing->setTransform({track->playing->transform().volume, pan});
    } else if (const auto sound = findSound(name)) {
        tracks_.push_back({name, std::make_unique<rt::SoundChannel>(sound, startPosition, ENDLESS_PLAYS,
                                                                    rt::SoundTransform{0, pan})});
        track = &tracks_.back();
    } else {
        return;
    }
    track->volume = volume;
    // Below 1, the division in `fade` would overshoot the target. A value that is not a number
    // also becomes 1.
    track->step = step >= 1 ? std::min(step, MAX_STEP) : 1;
    track->state = on_ ? FADEIN : STOPED;
    startTimer();
}

void VerimondFrameworkMusic::stop(const std::string& name) {
    if (Track* track = find(name)) fadeOut(*track);
}

void VerimondFrameworkMusic::stopAllMusic() {
    for (Track& track : tracks_) fadeOut(track);
}

VerimondFrameworkMusic::Track* VerimondFrameworkMusic::find(const std::string& name) {
    const auto found =
        std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& track) { return track.name == name; });
    return found == tracks_.end() ? nullptr : &*found;
}

void VerimondFrameworkMusic::fadeOut(Track& track) {
    track.state = FADEOUT;
    track.volume = 0;
    startTimer();
}

void VerimondFrameworkMusic::followSwitch() {
    on_ = api::VerimondApi::music();
    // A stopped track keeps its channel: its target is 0 while the switch is off, so `tick`
    // silences it, and it can fade in again later.
    for (Track& track : tracks_) {
        if (on_ && track.state == STOPED) track.state = FADEIN;
        if (!on_ && track.state == PLAYING) track.state = STOPED;
    }
    startTimer();
}

void VerimondFrameworkMusic::startTimer() {
    if (!timer_.active()) timer_ = rt::setInterval(TICK_MILLISECONDS, [this] { tick(); });
}

void VerimondFrameworkMusic::tick() {
    bool fading = false;
    for (auto track = tracks_.begin(); track != tracks_.end();) {
        if (track->state != PLAYING && fade(*track)) {
            fading = true;
        } else if (track->state == FADEOUT) {
            track = tracks_.erase(track);
            continue;
        } else if (track->state == FADEIN) {
            // The switch may have gone off during the fade in, in which case the track has arrived
            // at silence.
            track->state = on_ ? PLAYING : STOPED;
        }
        ++track;
    }
    if (!fading) timer_.end();
}

// With `step` 2, a fade from 0 to 1 passes 0.5, 0.75 and 0.875; the fourth tick would give 0.9375,
// which is near enough, so it lands on 1.
bool VerimondFrameworkMusic::fade(Track& track) const {
    const double target =
        on_ ? track.volume * maximumVolume(VerimondFramework::ini_params()->music_volume()) : 0;
    const rt::SoundTransform now = track.playing->transform();
    const double volume = now.volume - (now.volume - target) / track.step;
    const bool further = std::abs(volume - target) >= NEAR_ENOUGH;
    track.playing->setTransform({further ? volume : target, now.pan});
    return further;
}

}  // namespace framework
