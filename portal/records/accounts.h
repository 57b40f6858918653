#pragma once

#include <optional>

#include "portal/clock.h"
#include "portal/password.h"
#include "portal/records/database.h"

namespace portal {

struct Account {
    int id = 0;
    std::string nickname;
    std::string country;
    std::string avatar;

    /// From a row with the columns of the accounts table.
    static Account fromRow(const rt::Value& row);
};

/// The players, and the ways in which they prove who they are.
class Accounts {
public:
    static constexpr std::chrono::minutes LOGIN_HASH_LIFETIME{5};

    explicit Accounts(Database& database);

    /// No account may have the nickname or one that looks like it.
    Account add(const std::string& nickname, const PasswordHash& password, const std::string& country);
    /// The account of that very nickname, up to the case of Latin letters, else the first that looks like it.
    std::optional<Account> find(const std::string& nickname);
    /// Brings what is kept of each nickname's look up to date: rows written by an earlier version lack it,
    /// and a new version of Unicode may see it otherwise.
    void updateSkeletons();
    Account get(int id);
    int count();
    PasswordHash passwordOf(const Account& account);
    void setAvatar(const Account& account, const std::string& avatar);

    /// Gives the session's id.
    std::string openSession(const Account& account);
    std::optional<Account> findBySession(std::string_view sessionId);
    void closeSession(std::string_view sessionId);

    /// Lets the game that made up this hash sign in as the account: once, and not for long.
    void bindLoginHash(std::string_view hash, const Account& account, Time now);
    std::optional<Account> redeemLoginHash(std::string_view hash, Time now);

private:
    std::optional<Account> findWhere(const std::string& condition, const rt::List& parameters);

    Database& database_;
};

}  // namespace portal
