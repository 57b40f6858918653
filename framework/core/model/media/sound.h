#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/data/object.h"
#include "runtime/media/sound.h"

namespace framework {

/// Plays short sounds of the asset store on named channels, and follows the portal's sound switch.
class VerimondFrameworkSound final : public rt::Object {
public:
    static VerimondFrameworkSound& instance();

    /// Without a channel name the sound gets a channel of its own. A channel that is playing goes on with the
    /// new pan and volume; it takes the new sound, at the position reached, only when `loop` differs.
    void play(const std::string& className, const std::optional<std::string>& channel = std::nullopt,
              double pan = 0, double volume = 1, bool loop = false, double startPosition = 0);
    void stop(const std::string& channel) { entries_.erase(channel); }
    void stopAllSounds() { entries_.clear(); }

private:
    struct Entry {
        std::string className;
        double pan = 0;
        double volume = 1;
        bool loop = false;
        std::unique_ptr<rt::SoundChannel> playing{};
    };

    VerimondFrameworkSound();

    void start(const std::string& channel, Entry entry, double position);
    void ended(std::string channel);
    void followSwitch();
    rt::SoundTransform transformOf(const Entry& entry) const { return {entry.volume * factor_, entry.pan}; }

    double factor_ = 0;
    std::uint64_t unnamedCount_ = 0;
    std::map<std::string, Entry> entries_;
    rt::Subscription switch_;
};

}  // namespace framework
