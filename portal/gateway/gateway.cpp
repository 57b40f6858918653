/*
 * Turns an envelope of remote calls into an envelope of replies. Each call is looked up by name in
 * a table, its positional arguments get the names listed there, and the operation runs on a Call
 * of its own. A normal return is committed; a refusal or a runtime error becomes a result code in
 * the reply, and the remaining calls still run.
 */
#include "portal/gateway/gateway.h"

#include <algorithm>
#include <cstdio>

#include "portal/gateway/operations.h"
#include "runtime/data/error.h"
#include "runtime/data/remoting_envelope.h"
#include "runtime/data/text.h"

namespace portal {

namespace {

using namespace std::string_view_literals;

constexpr std::size_t MAX_CALLS = 16;

struct Service {
    std::string_view name;
    /// What the arguments of all its operations start with.
    std::string_view leadingArguments;
    // Sent when an operation fails with a runtime error. It is set per service because the two use
    // different codes for that.
    int unknownError;
};

constexpr Service USER{"Default_Models_Amf_User", "site", code::USER_UNKNOWN_ERROR};
constexpr Service GAME{"Default_Models_Amf_Game", "site session game", code::UNKNOWN_ERROR};

// One row of the table. An operation can be called only when it has a row here, and the order of
// the names in the row is the order in which the caller passes the values.
struct Operation {
    const Service& service;
    std::string_view method;
    /// Names for those between the leading arguments and the signature.
    std::string_view ownArguments;
    // Runs before the commit, so it must not commit by itself.
    rt::Value (*run)(const Call&);
    Transaction::Kind records = Transaction::Writing;
    // The method whose signing suffix applies. It is the row's own method unless given:
    // getChallenge is signed with the suffix of getSet.
    std::string_view signedLike = method;
};

constexpr auto READS = Transaction::Reading;

// The names within a row, with the leading ones and "signature", must differ, because
// nameArguments counts the names set so far to find the next value. Rows without READS get a
// writing transaction.
constexpr Operation OPERATIONS[] = {
    {USER, "getUserProfileBySession", "session game", operations::getUserProfileBySession, READS},
    {USER, "getUserProfileByLogin", "game fields", operations::getUserProfileByLogin},
    {USER, "getUserProfileByHash", "hash game", operations::getUserProfileByHash},
    {USER, "userLogout", "game session", operations::userLogout},
    {GAME, "getLeaderBoardInfo", "board", operations::getLeaderBoardInfo, READS},
    {GAME, "submitScore", "board score data challenge", operations::submitScore},
    {GAME, "getScore", "board filter amount", operations::getScore, READS},
    {GAME, "getChallenge", "id", operations::getChallenge, READS, "getSet"},
    {GAME, "getAchivments", "filter", operations::getAchivments, READS},
    {GAME, "takeAchivments", "medals", operations::takeAchivments},
    {GAME, "sendSet", "set", operations::sendSet},
    {GAME, "getSet", "id", operations::getSet, READS},
    {GAME, "sendLevel", "level picture fields", operations::sendLevel},
    {GAME, "getLevel", "id", operations::getLevel, READS},
    {GAME, "rateLevel", "id rate", operations::rateLevel},
    {GAME, "sendAvatar", "id avatar picture", operations::sendAvatar},
    {GAME, "getAvatar", "id", operations::getAvatar, READS},
    {GAME, "sendGallery", "picture", operations::sendGallery},
    {GAME, "sendUrlToFriend", "address fields", operations::sendUrlToFriend},
};

// Compares the full name, service and method joined by a dot, as in
// "Default_Models_Amf_User.userLogout".
const Operation* findOperation(std::string_view name) {
    const auto* found = std::ranges::find(OPERATIONS, name, [](const Operation& operation) {
        return std::string(operation.service.name).append(".").append(operation.method);
    });
    return found == std::end(OPERATIONS) ? nullptr : found;
}

/// Nothing when there are too few or too many.
std::optional<rt::Map> nameArguments(const Operation& operation, const rt::List& values) {
    rt::Map arguments;
    for (const auto names : {operation.service.leadingArguments, operation.ownArguments, "signature"sv}) {
        for (const std::string& name : rt::split(names, " ")) {
            // The size of the map is also the index of the next value. For userLogout the names
            // are site, game, session and signature: with three values it stops here at the
            // signature.
            if (arguments.size() == values.size()) return std::nullopt;
            arguments.set(name, values[arguments.size()]);
        }
    }
    // Values are left over once all names are used, as when userLogout gets five.
    if (arguments.size() < values.size()) return std::nullopt;
    return arguments;
}

// Successes and refusals share this shape, so the caller tells them apart by the "error" number.
rt::Value result(int code, rt::Value value, const std::vector<std::string>& wrongFields = {}) {
    return rt::Map{{"error", code}, {"value", std::move(value)}, {"error_fields", wrongFields}};
}

rt::RemotingReply answer(const rt::RemotingCall& call, std::string_view origin, const rt::Settings& settings,
                         Records& records) {
    const Operation* operation = findOperation(call.operation);
    const auto arguments = operation ? nameArguments(*operation, call.arguments) : std::nullopt;
    // An unknown operation and a wrong number of arguments get the same reply. It has the flag set
    // and a description in place of a result code, as no operation has run.
    if (!arguments) return {call.id, true, rt::Map{{"description", "No operation takes these arguments."}}};
    try {
        const Call context(*arguments, settings.signingSuffix(operation->signedLike), settings, origin,
                           records, operation->records);
        const rt::Value value = operation->run(context);
        // Must follow the run: anything thrown before this line leaves the transaction
        // uncommitted, and the call's changes are dropped.
        context.commit();
        return {call.id, false, result(code::NO_ERROR, value)};
    } catch (const Refusal& refusal) {
        return {call.id, false, result(refusal.code, nullptr, refusal.fields)};
    } catch (const rt::Error& error) {
        // The details go to the log only; the caller gets just the service's general code.
        std::fprintf(stderr, "local portal: %s: %s\n", call.operation.c_str(), error.what());
        return {call.id, false, result(operation->service.unknownError, nullptr)};
    }
}

}  // namespace

rt::Bytes answerCalls(rt::ByteView envelope, std::string_view origin, const rt::Settings& settings,
                      Records& records) {
    const std::vector<rt::RemotingCall> calls = rt::decodeRemotingCalls(envelope);
    // Checked before the first call runs, so a refused envelope has changed nothing. From 1 to 16
    // calls are accepted.
    if (calls.empty() || calls.size() > MAX_CALLS) throw rt::Error("there are no calls, or too many");
    std::vector<rt::RemotingReply> replies;
    replies.reserve(calls.size());
    // The calls run one after another in the envelope's order, so a later one can build on what an
    // earlier one committed.
    for (const rt::RemotingCall& call : calls) replies.push_back(answer(call, origin, settings, records));
    return rt::encodeRemotingReplies(replies);
}

}  // namespace portal
