/*
 * Answers the game's HTTP requests from a real portal::Site over records in memory, and a few
 * asset paths from project files. The constructor points the settings at one origin, fills the
 * records and arms a handler for the first request. Each request arms the handler for the one
 * after it, is answered by answer, and has its reply passed through spoil with the fault that was
 * drawn when its own handler was armed.
 */
#include "tests/app/monkey/unreliable_portal.h"

#include "engine/engine_global.h"
#include "host/native/files.h"
#include "portal/addresses.h"
#include "runtime/data/remoting_envelope.h"
#include "runtime/platform/host.h"

namespace support {
namespace {

const std::string ORIGIN = "http://127.0.0.1:8640";

// Matched as prefixes, so the last entry, which ends in a slash, gives the same settings file for
// every path below it.
constexpr std::pair<std::string_view, const char*> DOCUMENTS[] = {
    {"/api/xml/sites.xml", PROJECT_FOLDER "/assets/xml/engine/sites.xml"},
    {"/api/xml/skins.xml", PROJECT_FOLDER "/assets/xml/engine/skins.xml"},
    {"/api/xml/games/", PROJECT_FOLDER "/host/web/page/game_settings.xml"},
};

// The records read the host's clock, so their times move with the time that the test advances.
portal::Time virtualTime() {
    return portal::Time(static_cast<portal::Time::rep>(rt::host().epochTime()));
}

}  // namespace

UnreliablePortal::UnreliablePortal(host::ScriptedHttp& http, Dice& dice)
    : http_(http), dice_(dice), records_(":memory:", virtualTime) {
    portal::redirect(rt::settings(), ORIGIN);
    fillRecords();
    changeWeather();
}

void UnreliablePortal::fillRecords() {
    using Item = portal::SharedItem;
    const std::string board = "fernquill-board-1";
    const auto password = portal::PasswordHash::of(PASSWORD);
    portal::Transaction records(records_);
    player_ = records.accounts.add(NICKNAME, password, "GB");
    portal::Account rival;
    // Enough of them for the board to scroll.
    for (int score = 1; score <= 12; ++score) {
        rival = records.accounts.add("Wren " + std::to_string(score), password, "UA");
        records.scores.submit(board, rival, score, std::nullopt, records.now);
    }
    // rival still holds the last account of the loop, Wren 12, so the challenge is between that
    // account and the player.
    sharedItems.set("challenge", records.scores.addChallenge(board, rival, 300, player_));
    for (const std::string_view kind : {Item::LEVEL, Item::SET, Item::AVATAR}) {
        // The data is only the item's kind, packed as text, and not a real level, set or avatar.
        sharedItems.set(kind, records.sharedItems.save({.kind = std::string(kind),
                                                        .owner = player_.id,
                                                        .data = engine::EngineGlobal::packValue(kind)}));
    }
    records.commit();
}

void UnreliablePortal::changeWeather() {
    // At 0 no request goes wrong and at 10 every one does, since below(10) gives 0 to 9. At 3, the
    // likeliest, the rolls 0, 1 and 2 bring a fault.
    faultsInTen_ = dice_.pick({0, 1, 3, 3, 6, 10});
    // Arms the next request anew; otherwise it would keep the fate drawn in the old weather.
    awaitRequest();
}

std::string UnreliablePortal::signIn() {
    portal::Transaction records(records_);
    std::string session = records.accounts.openSession(player_);
    records.commit();
    return session;
}

void UnreliablePortal::confirm(std::string_view loginHash) {
    portal::Transaction records(records_);
    records.accounts.bindLoginHash(loginHash, player_, records.now);
    records.commit();
}

// A route's delay is fixed before its request is seen, so each request's fate is drawn beforehand.
void UnreliablePortal::awaitRequest() {
    using enum Fault;
    const Fault fault = dice_.below(10) < faultsInTen_
                            ? dice_.pick({Refused, Dropped, BadBytes, BadValue, BadValue, BadValue, BadCode})
                            : None;
    // A dropped request gets its failure only after the full timeout has passed.
    const double delay = fault == Dropped ? static_cast<double>(rt::settings().httpTimeout.count())
                                          : dice_.pick({0, 0, 40, 300, 3000});
    const auto handler = [this, fault](const rt::HttpRequest& request) {
        awaitRequest();
        // Only what comes from the gateway is a remoting envelope that spoil can take apart.
        return spoil(answer(request), fault, request.url == rt::settings().gateway);
    };
    http_.handle("", handler, delay);
}

rt::HttpReply UnreliablePortal::answer(const rt::HttpRequest& request) {
    for (const auto& [path, file] : DOCUMENTS) {
        if (request.url.starts_with(rt::settings().assetServer + std::string(path)))
            return {"", host::readFile(file).value()};
    }
    if (!request.url.starts_with(ORIGIN)) return {"there is no such host", {}};

    portal::Request asked;
    asked.isPost = request.body.has_value();
    asked.origin = ORIGIN;
    // ORIGIN followed by /a/b?c=1 gives /a/b. Without a question mark find returns npos, and the
    // first substr keeps the whole URL.
    asked.path = request.url.substr(0, request.url.find('?')).substr(ORIGIN.size());
    if (request.body) {
        asked.body = rt::asText(*request.body);
        rt::trace("The portal hears " + rt::decodeRemotingCalls(*request.body).at(0).operation);
    }
    const portal::Response response = portal::Site{records_, rt::settings()}(asked);
    // The first member is the error text. An unsuccessful response fills it, and spoil then passes
    // the reply on unchanged.
    return {response.status == portal::Response::OK ? "" : response.body, rt::toBytes(response.body)};
}

rt::HttpReply UnreliablePortal::spoil(rt::HttpReply reply, Fault fault, bool isCall) {
    if (fault == Fault::None || !reply.ok()) return reply;
    if (fault == Fault::Refused || fault == Fault::Dropped) return {"the line is down", {}};
    // A document has no envelope to decode, so BadValue and BadCode damage its bytes instead.
    if (fault == Fault::BadBytes || !isCall) return {"", dice_.mangle(std::move(reply.body))};

    auto replies = rt::decodeRemotingReplies(reply.body);
    for (rt::RemotingReply& each : replies) {
        if (fault == Fault::BadCode) {
            each.isFault = dice_.oneIn(4);
            // Codes from 0 to 11, joined by an error_fields of any kind.
            each.value.set("error", dice_.below(12));
            each.value.set("error_fields", dice_.awkwardValue());
        } else if (dice_.oneIn(5)) {
            // One time in five the damage may hit any part of the result, its error code included;
            // otherwise it stays within "value".
            each.value = dice_.mangle(each.value);
        } else {
            each.value.set("value", dice_.mangle(each.value["value"]));
        }
    }
    return {"", rt::encodeRemotingReplies(replies)};
}

}  // namespace support
