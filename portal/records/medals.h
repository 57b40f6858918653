#pragma once

#include <set>

#include "portal/records/accounts.h"

namespace portal {

struct Award {
    Account player;
    std::string medal;
};

/// Who has won which medal.
class Medals {
public:
    explicit Medals(Database& database) : database_(database) {}

    /// Awarding a medal again changes nothing.
    void award(const Account& player, const std::string& medal);
    std::set<std::string> wonBy(const Account& player);
    /// Newest first.
    std::vector<Award> wonByOthers(const Account& player, int limit);

private:
    Database& database_;
};

}  // namespace portal
