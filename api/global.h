#pragma once

#include <memory>
#include <optional>
#include <string>

#include "api/game_info.h"
#include "api/portal_engine.h"
#include "runtime/data/packed_object.h"
#include "runtime/display/stage.h"

namespace api {

/// The facade's shared state and services.
class VerimondApiGlobal {
public:
    using Name = std::optional<std::string>;

    static constexpr std::string_view ENGINE_ACTION = "action";
    static constexpr std::string_view st_api_version = "1.0.40";

    static std::shared_ptr<rt::Stage> stage;
    static std::shared_ptr<PortalEngine> engine;
    static Name game_name;
    static bool multilanguage;
    static bool music;
    static bool sound;

    /// The engine's answer; without an engine, what the start command gave.
    static Name site_name();
    static Name partner_name();
    static void setSiteName(Name name);
    static void setPartnerName(Name name);

    static const std::string& language();
    static void setLanguage(std::string_view code);

    static rt::Map page_params();
    /// The host of the application's own address: "local" when it has none, "error" when it is unreadable.
    static std::string domain();
    static std::shared_ptr<VerimondApiGameInfo> getGameInfo();
    /// The same without asking the engine, which knows no names until its first start command.
    static std::shared_ptr<VerimondApiGameInfo> getRecordedGameInfo();
    /// Opens http and https addresses only.
    static void getURL(const std::string& address, const std::string& window = "_blank");
    /// Gives the trusted domains script access; does nothing in an installed program.
    static void allowTrustedDomains();

    /// Counters that defeat caches: the time since 1970 in steps of `n` units, to the nearest step.
    static std::string getCashYear(double n = 1) { return getCashDay(n * 365); }
    static std::string getCashMonth(double n = 1) { return getCashDay(n * 30); }
    static std::string getCashWeek(double n = 1) { return getCashDay(n * 7); }
    static std::string getCashDay(double n = 1) { return getCashHour(n * 24); }
    static std::string getCashHour(double n = 1) { return getCashMinute(n * 60); }
    static std::string getCashMinute(double n = 1) { return getCashSecond(n * 60); }
    static std::string getCashSecond(double n = 1);
    /// "?<version>_<day>", for the files of the asset server.
    static std::string cacheSuffix(std::string_view version);

    static std::string cryptObj(const rt::Value& value) { return rt::cryptObj(value); }
    /// Throws `rt::Error`.
    static rt::Value uncryptObj(std::string_view text) { return rt::uncryptObj(text); }
};

}  // namespace api
