#include "portal/records/accounts.h"

#include <sodium.h>

#include <array>

#include "portal/catalog.h"
#include "portal/nickname.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"

namespace portal {

namespace {

// The lightest Argon2id setting that OWASP recommends: the portal shares its process with the game.
constexpr unsigned PASSWORD_PASSES = 2;
constexpr std::size_t PASSWORD_MEMORY = std::size_t{19} << 20;

std::string hashPassword(std::string_view password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), PASSWORD_PASSES, PASSWORD_MEMORY)) {
        throw rt::Error("there is not enough memory to hash a password");
    }
    return hash.data();
}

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

Account Accounts::add(const std::string& nickname, std::string_view password, const std::string& country) {
    const auto& avatars = catalog().defaultAvatars;
    return Account::fromRow(database_.queryRow(
        "INSERT INTO accounts (nickname, password_hash, country, avatar) VALUES (?, ?, ?, ?) RETURNING *",
        {nickname, hashPassword(password), country, avatars[count() % avatars.size()]}));
}

std::optional<Account> Accounts::find(const std::string& nickname) {
    if (auto same = findWhere("nickname = ?", {nickname})) return same;
    // Accounts made before look-alikes were refused may share a key; the oldest answers to it.
    const std::string key = nicknameKey(nickname);
    for (const rt::Value& row : database_.query("SELECT id, nickname FROM accounts ORDER BY id")) {
        if (nicknameKey(row["nickname"].toString()) == key) return get(row["id"].toInt());
    }
    return std::nullopt;
}

Account Accounts::get(int id) {
    return findWhere("id = ?", {id}).value();
}

int Accounts::count() {
    return database_.queryRow("SELECT count(*) AS count FROM accounts")["count"].toInt();
}

bool Accounts::hasPassword(const Account& account, std::string_view password) {
    const rt::Value row = database_.queryRow("SELECT password_hash FROM accounts WHERE id = ?", {account.id});
    const std::string hash = row["password_hash"].toString();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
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
