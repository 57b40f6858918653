#include "portal/gateway/operations.h"
#include "runtime/data/text.h"

namespace portal::operations {

namespace {

rt::Value signedIn(const Call& call, const Account& account, const std::string& sessionId) {
    return rt::Map{{"user_session_id", sessionId}, {"user_profile", call.profileOf(account)}};
}

rt::Value signIn(const Call& call, const Account& account) {
    return signedIn(call, account, call.records().accounts.openSession(account));
}

}  // namespace

rt::Value getUserProfileBySession(const Call& call) {
    call.verify({call["session"]});
    return signedIn(call, call.requirePlayer(), call.text("session"));
}

rt::Value getUserProfileByLogin(const Call& call) {
    const rt::Value fields = call.json("fields");
    call.verify({fields["nickname"], fields["password"]});
    const std::string password = fields["password"].textOr();
    const auto account = call.lookUp().accounts.find(rt::trim(fields["nickname"].textOr()));

    // The leader boards show every nickname, so saying which of the two is wrong gives nothing away.
    std::vector<std::string> wrong;
    if (!account) wrong.emplace_back("nickname");
    if (password.empty() || (account && !call.lookUp().accounts.passwordOf(*account).matches(password))) {
        wrong.emplace_back("password");
    }
    if (!wrong.empty()) throw Refusal{code::USER_FIELDS_ERROR, wrong};
    return signIn(call, *account);
}

rt::Value getUserProfileByHash(const Call& call) {
    call.verify({call["hash"]});
    const auto account = call.records().accounts.redeemLoginHash(call.text("hash"), call.records().now);
    if (!account) throw Refusal{code::SESSION_HASH_ERROR};
    return signIn(call, *account);
}

rt::Value userLogout(const Call& call) {
    call.verify({call["session"]});
    // A session that has already ended is no error: a refusal would leave the game signed in for good.
    call.records().accounts.closeSession(call.text("session"));
    return nullptr;
}

}  // namespace portal::operations
