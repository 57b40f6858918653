#pragma once

#include "host/headless/scripted_http.h"
#include "portal/site.h"
#include "tests/app/monkey/dice.h"

namespace support {

/// The real portal and an asset server, without sockets, behind a line that delays, drops, refuses and
/// mangles what they say.
class UnreliablePortal {
public:
    static inline const std::string NICKNAME = "Bramble";
    static inline const std::string PASSWORD = "acorns-4-winter";

    UnreliablePortal(host::ScriptedHttp& http, Dice& dice);

    /// Chooses anew how many of the requests go wrong: from none to all.
    void changeWeather();
    /// Gives a new session id.
    std::string signIn();
    /// Does what signing in on the portal's page does for the game that opened it.
    void confirm(std::string_view loginHash);

    /// The page parameters that name a shared level, set, avatar and challenge.
    rt::Map sharedItems;

private:
    enum class Fault { None, Refused, Dropped, BadBytes, BadValue, BadCode };

    void fillRecords();
    void awaitRequest();
    rt::HttpReply answer(const rt::HttpRequest& request);
    rt::HttpReply spoil(rt::HttpReply reply, Fault fault, bool isCall);

    host::ScriptedHttp& http_;
    Dice& dice_;
    portal::Records records_;
    portal::Account player_;
    std::size_t faultsInTen_ = 0;
};

}  // namespace support
