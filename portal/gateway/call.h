#pragma once

#include "portal/records/records.h"
#include "runtime/data/settings.h"

namespace portal {

/// The result codes of the replies. The two services agree only up to 4.
namespace code {

inline constexpr int NO_ERROR = 0;
inline constexpr int HASH_ERROR = 1;
inline constexpr int SESSION_ERROR = 2;
inline constexpr int SITE_NOT_EXIST = 3;
inline constexpr int GAME_NOT_EXIST = 4;

inline constexpr int USER_UNKNOWN_ERROR = 4;
inline constexpr int USER_FIELDS_ERROR = 6;
inline constexpr int SESSION_HASH_ERROR = 7;

inline constexpr int LEADER_BOARD_NOT_EXIST = 5;
inline constexpr int UNKNOWN_ERROR = 6;
inline constexpr int FIELDS_ERROR = 7;
inline constexpr int SET_NOT_EXIST = 8;
inline constexpr int LEVEL_NOT_EXIST = 9;
inline constexpr int AVATAR_NOT_EXIST = 10;
inline constexpr int FILTER_ERROR = 11;
inline constexpr int CHALLENGE_NOT_EXIST = 12;

}  // namespace code

/// Thrown by an operation to answer with a code other than success. Whatever it changed is undone.
struct Refusal {
    int code;
    std::vector<std::string> fields{};
};

/// One remote call as its operation sees it.
class Call {
public:
    /// Its transaction is of that kind.
    Call(rt::Map arguments, std::string_view signingSuffix, const rt::Settings& settings,
         std::string_view origin, Records& records, Transaction::Kind kind);

    /// By the names that the table of operations gives them.
    const rt::Map arguments;
    const std::string_view signingSuffix;
    const rt::Settings& settings;
    /// What the caller reached the portal at; the addresses in the reply start with it.
    const std::string_view origin;

    /// The call's transaction, begun on first use. Every other call that writes waits until a writing one
    /// ends, so what needs no records, such as decoding a picture or checking a password, comes before.
    Transaction& records() const;
    /// A reading transaction of its own that ends with the statement, for a call that reads, works a while
    /// and only then writes.
    Transaction lookUp() const { return Transaction(allRecords_, Transaction::Reading); }
    /// Keeps what the call's transaction changed, if it has begun.
    void commit() const;

    const rt::Value& operator[](std::string_view name) const { return arguments[name]; }
    /// The argument as text; empty when it is missing.
    std::string text(std::string_view name) const { return arguments[name].textOr(); }
    /// What an argument holds as JSON; undefined when it is no JSON.
    rt::Value json(std::string_view name) const;

    /// Every operation starts here. Refuses the call unless it is signed over the site followed by these
    /// inputs, and names a site and a game that the portal knows.
    void verify(const rt::List& signedInputs) const;
    std::optional<Account> player() const;
    /// Refuses the call when nobody is signed in.
    Account requirePlayer() const;

    std::string address(std::string_view path) const { return std::string(origin).append(path); }
    rt::Map profileOf(const Account& account) const;

private:
    Records& allRecords_;
    const Transaction::Kind kind_;
    mutable std::optional<Transaction> transaction_;
};

}  // namespace portal
