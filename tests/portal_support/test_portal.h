#pragma once

#include <atomic>

#include "host/headless/scripted_http.h"
#include "portal/local_portal.h"
#include "runtime/data/value.h"

namespace support {

/// The real local portal, with the settings leading to it and short ways to fill it. It knows the sites
/// "oxtavel" and "pemberlin", the game "fernquill", the boards "fernquill-board-1" to "-3" and the medals
/// "fernquill-medal-1" to "-9" and "-c_1" to "-c_3".
///
///     support::TestPortal portal{tempFolder(), headless.http()};
///
/// Threads do not survive `runThenRestart`: start a portal inside each phase, over the same folder.
class TestPortal {
public:
    static constexpr std::string_view PASSWORD = "acorns-4-winter";

    TestPortal(const std::filesystem::path& folder, host::ScriptedHttp& http);

    const std::string& address() const { return portal_.address(); }
    portal::Records& records() { return portal_.records(); }

    // Each of these first makes any account that it names, with `PASSWORD`.
    void addAccount(const std::string& nickname, const std::string& country = "");
    /// Gives a new session id.
    std::string signIn(const std::string& nickname);
    void addScore(const std::string& nickname, const std::string& board, double score);
    void addMedal(const std::string& nickname, const std::string& medal);
    /// Gives the id of a challenge that the opponent's next score on the board decides.
    std::string addChallenge(const std::string& board, const std::string& challenger, double scoreToBeat,
                             const std::string& opponent);
    /// Gives the id of a shared level; `level` is the packed text.
    std::string addLevel(const std::string& nickname, const std::string& level);

    /// Does what a player does in the browser after the game opened `link`: fills in the registration form.
    bool join(const std::string& link, const std::string& nickname);

    /// Reads the portal's tables (assets/portal/schema.sql). Each row is a map by column name.
    rt::List query(const std::string& sql);
    /// Moves the portal's clock on.
    void skip(portal::Time time) { skipped_ += time.count(); }

private:
    std::atomic<portal::Time::rep> skipped_ = 0;
    portal::LocalPortal portal_;
};

}  // namespace support
