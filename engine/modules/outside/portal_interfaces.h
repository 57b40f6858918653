#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/display/sprite.h"
#include "runtime/platform/host.h"

// All that the engine asks of an outside portal. An adapter is a code module whose root object derives from
// one of these; none is included. A call that fails throws a `std::exception`.
namespace engine {

class KongregateInterface : public rt::Sprite {
public:
    virtual void connect() = 0;
    virtual void submit(const std::string& statistic, double value) = 0;
};

class MindJoltInterface : public rt::Sprite {
public:
    struct AdOptions {
        std::shared_ptr<rt::Sprite> clip;
        std::function<void()> ad_started;
        std::function<void()> ad_finished;
    };

    virtual void connect(const std::string& gameId, rt::Sprite& container) = 0;
    /// `done` runs once.
    virtual void submitScore(double score, const std::optional<std::string>& board,
                             std::function<void()> done) = 0;
    virtual void showPreGameAd(AdOptions options) = 0;
};

class NewgroundsInterface : public rt::Sprite {
public:
    virtual void connect(const rt::Facts& application, const std::string& apiId,
                         const std::string& encryptionKey) = 0;
    /// Gives what makes the portal's medal pop-up.
    virtual std::function<std::shared_ptr<rt::DisplayObject>()> MedalPopupClass() = 0;
    virtual void sendScore(const std::string& board, double score) = 0;
    virtual void unlockMedal(const std::string& name) = 0;
};

}  // namespace engine
