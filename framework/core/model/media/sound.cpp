/*
 * Keeps the playing sounds by channel name. `play` starts a new entry, adjusts the present one, or
 * replaces it when the looping changes; `ended` removes a finished one and starts it again if it
 * loops. The portal's switch works through `factor_`, which scales the volumes, so sounds run on
 * in silence while it is off.
 */
#include "framework/core/model/media/sound.h"

#include "api/api.h"
#include "framework/core/model/media/playback.h"
#include "framework/framework.h"
#include "framework/ini_params.h"

namespace framework {

VerimondFrameworkSound& VerimondFrameworkSound::instance() {
    static const std::shared_ptr<VerimondFrameworkSound> player(new VerimondFrameworkSound);
    return *player;
}

VerimondFrameworkSound::VerimondFrameworkSound()
    : switch_(api::VerimondApi::addEventListener(api::VerimondApiEvent::SOUND_ON_CHANGE,
                                                 [this] { followSwitch(); })) {
    followSwitch();
}

void VerimondFrameworkSound::play(const std::string& className, const std::optional<std::string>& channel,
                                  double pan, double volume, bool loop, double startPosition) {
    // Unnamed sounds become "snd_1", "snd_2" and so on, so they don't take over each other's
    // channels.
    const std::string name = channel ? *channel : "snd_" + std::to_string(++unnamedCount_);
    Entry wanted{className, pan, volume, loop};
    const auto found = entries_.find(name);
    if (found == entries_.end()) return start(name, std::move(wanted), startPosition);

    Entry& entry = found->second;
    if (entry.loop != loop) {
        // The entry owns the channel, so the position must be read before the entry is erased.
        const double position = entry.playing->position();
        entries_.erase(found);
        return start(name, std::move(wanted), position);
    }
    // The running channel moves into the new settings first; overwriting the entry before that
    // would destroy it.
    wanted.playing = std::move(entry.playing);
    entry = std::move(wanted);
    entry.playing->setTransform(transformOf(entry));
}

void VerimondFrameworkSound::start(const std::string& channel, Entry entry, double position) {
    const auto sound = findSound(entry.className);
    if (!sound) return;
    entry.playing =
        std::make_unique<rt::SoundChannel>(sound, position, entry.loop ? ENDLESS_PLAYS : 1,
                                           transformOf(entry), [this, channel] { ended(channel); });
    entries_[channel] = std::move(entry);
}

// The name is a copy, because the callback that passes it can go away with the old channel during
// the restart.
void VerimondFrameworkSound::ended(std::string channel) {
    auto node = entries_.extract(channel);
    if (node.mapped().loop) start(channel, std::move(node.mapped()), 0);
}

void VerimondFrameworkSound::followSwitch() {
    factor_ = api::VerimondApi::sound() ? maximumVolume(VerimondFramework::ini_params()->sound_volume()) : 0;
    for (const auto& [channel, entry] : entries_) entry.playing->setTransform(transformOf(entry));
}

}  // namespace framework
