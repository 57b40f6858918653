#pragma once

#include <functional>
#include <string>

#include "runtime/data/value.h"
#include "runtime/display/sprite.h"

// The advert networks' packages. These play nothing and call back at once; a host with an adapter offers a
// subclass through its module loader, under the package's `NAME`. A call that fails throws a
// `std::exception`.
namespace engine {

class MochiadsPackage : public rt::Object {
public:
    static constexpr std::string_view NAME = "MochiadsPackage";

    /// Exactly one of the last three callbacks ends the advert.
    struct Options {
        rt::Map settings;
        std::shared_ptr<rt::Sprite> clip;
        std::function<void()> ad_started;
        std::function<void()> ad_finished;
        std::function<void()> ad_failed;
        std::function<void()> ad_skipped;
    };

    virtual void showPreGameAd(Options options) { options.ad_skipped(); }
};

class IntergiPackage : public rt::Object {
public:
    static constexpr std::string_view NAME = "IntergiPackage";

    struct Options {
        std::shared_ptr<rt::Sprite> clip;
        rt::Point size;
        std::string waitingText;
        std::function<void(bool shown)> done;
    };

    virtual void initialize(const std::string& /*gameName*/, const std::string& /*requestAddress*/) {}
    virtual void show(Options options) { options.done(false); }
};

}  // namespace engine
