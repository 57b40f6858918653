#include "portal/records/accounts.h"

#include <sodium.h>

#include <array>

#include "portal/catalog.h"
#include "portal/nickname.h"
#include "portal/password.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"

namespace portal {

namespace {

std::string digestOf(std::string_view secret) {
    return rt::sha256Hex(rt::asBytes(secret));
}

}  // namespace

Account Account::fromRow(const rt::Value& row) {
    return {row["id"].toInt(), row["nickname"].toString(), row["country"].toString(),
            row["avatar"].toString()};
}

Accounts::Accounts(Database& database) : database_(database) {
    if (sodium_init() < 0) throw rt::Error("libsodium cannot start");
}

Account Accounts::add(const std::string& nickname, const PasswordHash& password, const std::string& country) {
    const auto& avatars = catalog().defaultAvatars;
    const auto [written, folded] = nicknameSkeletons(nickname);
    return Account::fromRow(database_.queryRow(
        "INSERT INTO accounts (nickname, password_hash, country, avatar, skeleton, folded_skeleton) "
        "VALUES (?, ?, ?, ?, ?, ?) RETURNING *",
        {nickname, password.text(), country, avatars[count() % avatars.size()], written, folded}));
}

std::optional<Account> Accounts::find(const std::string& nickname) {
    if (auto same = findWhere("nickname = ?", {nickname})) return same;
    // Accounts made before look-alikes were refused may share a skeleton; the oldest answers to it.
    const auto [written, folded] = nicknameSkeletons(nickname);
    return findWhere("skeleton = ? OR folded_skeleton = ? ORDER BY id LIMIT 1", {written, folded});
}

void Accounts::updateSkeletons() {
    for (const rt::Value& row :
         database_.query("SELECT id, nickname, skeleton, folded_skeleton FROM accounts")) {
        const auto [written, folded] = nicknameSkeletons(row["nickname"].toString());
        if (row["skeleton"] == written && row["folded_skeleton"] == folded) continue;
        database_.query("UPDATE accounts SET skeleton = ?, folded_skeleton = ? WHERE id = ?",
                        {written, folded, row["id"]});
    }
}

Account Accounts::get(int id) {
    return findWhere("id = ?", {id}).value();
}

int Accounts::count() {
    return database_.queryRow("SELECT count(*) AS count FROM accounts")["count"].toInt();
}

PasswordHash Accounts::passwordOf(const Account& account) {
    return PasswordHash(
        database_.queryRow("SELECT password_hash FROM accounts WHERE id = ?", {account.id})["password_hash"]
            .toString());
}

void Accounts::setAvatar(const Account& account, const std::string& avatar) {
    database_.query("UPDATE accounts SET avatar = ? WHERE id = ?", {avatar, account.id});
}

std::string Accounts::openSession(const Account& account) {
    std::array<std::uint8_t, 16> random{};
    randombytes_buf(random.data(), random.size());
    std::string id = rt::toHex(random);
    database_.query("INSERT INTO sessions VALUES (?, ?)", {digestOf(id), account.id});
    return id;
}

std::optional<Account> Accounts::findBySession(std::string_view sessionId) {
    return findWhere("id = (SELECT account FROM sessions WHERE digest = ?)", {digestOf(sessionId)});
}

void Accounts::closeSession(std::string_view sessionId) {
    database_.query("DELETE FROM sessions WHERE digest = ?", {digestOf(sessionId)});
}

void Accounts::bindLoginHash(std::string_view hash, const Account& account, Time now) {
    database_.query("DELETE FROM login_hashes WHERE expires <= ?", {now.count()});
    database_.query("INSERT OR REPLACE INTO login_hashes VALUES (?, ?, ?)",
                    {digestOf(hash), account.id, (now + LOGIN_HASH_LIFETIME).count()});
}

std::optional<Account> Accounts::redeemLoginHash(std::string_view hash, Time now) {
    const rt::Value row =
        database_.queryRow("DELETE FROM login_hashes WHERE digest = ? AND expires > ? RETURNING account",
                           {digestOf(hash), now.count()});
    return findWhere("id = ?", {row["account"]});
}

std::optional<Account> Accounts::findWhere(const std::string& condition, const rt::List& parameters) {
    const rt::Value row = database_.queryRow("SELECT * FROM accounts WHERE " + condition, parameters);
    if (row.isUndefined()) return std::nullopt;
    return Account::fromRow(row);
}

}  // namespace portal
