/*
 * Gives an operation its view of one remote call: named arguments, the signature check, the
 * signed-in player and a transaction that begins when records are first asked for. The gateway
 * commits after the operation has returned; a refusal thrown on the way skips that step.
 */
#include "portal/gateway/call.h"

#include "portal/addresses.h"
#include "portal/catalog.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"
#include "runtime/data/json.h"

namespace portal {

namespace {

constexpr int POINTS_PER_LEVEL = 50;

}  // namespace

// The suffix, the settings, the origin and the records are kept as views or references, so they
// must outlive the call.
Call::Call(rt::Map arguments, std::string_view signingSuffix, const rt::Settings& settings,
           std::string_view origin, Records& records, Transaction::Kind kind)
    : arguments(std::move(arguments)),
      signingSuffix(signingSuffix),
      settings(settings),
      origin(origin),
      allRecords_(records),
      kind_(kind) {}

Transaction& Call::records() const {
    if (!transaction_) transaction_.emplace(allRecords_, kind_);
    return *transaction_;
}

void Call::commit() const {
    if (transaction_) transaction_->commit();
}

// Broken JSON gives an undefined value instead of an error, so callers check the shape of what
// they get.
rt::Value Call::json(std::string_view name) const {
    try {
        return rt::parseJson(text(name));
    } catch (const rt::Error&) {
        return {};
    }
}

// The order of the inputs matters, and a missing one counts as the word "null": with no site and
// the inputs "a" and missing, the digest is taken over "nullanull" and the suffix. The signature
// is checked before the site and the game, so a badly signed call learns nothing about either.
void Call::verify(const rt::List& signedInputs) const {
    std::string message = arguments["site"].textOr("null");
    for (const rt::Value& input : signedInputs) message += input.textOr("null");
    if (text("signature") != rt::md5Hex(message.append(signingSuffix))) throw Refusal{code::HASH_ERROR};
    if (!settings.homePages.contains(text("site"))) throw Refusal{code::SITE_NOT_EXIST};
    if (json("game")["game_name"].textOr() != catalog().gameId) throw Refusal{code::GAME_NOT_EXIST};
}

std::optional<Account> Call::player() const {
    return records().accounts.findBySession(text("session"));
}

Account Call::requirePlayer() const {
    if (auto account = player()) return *account;
    throw Refusal{code::SESSION_ERROR};
}

// All other accounts count as friends. Points come from the medals in the catalog, and the level
// from whole steps: 120 points give 1 + 120 / 50 = 3.
rt::Map Call::profileOf(const Account& account) const {
    rt::Map avatar;
    for (const PictureSize size : AVATAR_SIZES) {
        avatar.set(size.text(), address(filePath(avatarPicture(account.avatar, size))));
    }
    const auto won = records().medals.wonBy(account);
    int points = 0;
    for (const Medal& medal : catalog().medals) points += won.contains(medal.id) ? medal.points : 0;
    return {{"name", account.nickname},
            {"surname", ""},
            {"nickname", account.nickname},
            {"email", ""},
            {"avatar", avatar},
            {"friends", records().accounts.count() - 1},
            {"achivments", won.size()},
            {"favorites", 0},
            {"level", 1 + points / POINTS_PER_LEVEL},
            {"experience", points}};
}

}  // namespace portal
