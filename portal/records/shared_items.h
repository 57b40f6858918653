#pragma once

#include "portal/records/accounts.h"

namespace portal {

struct SharedItem {
    // The kinds. Each is also the name of its page's heading among the phrases.
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view SET = "set";
    static constexpr std::string_view GALLERY = "gallery";
    static constexpr std::string_view AVATAR = "avatar";

    /// Empty for an item that is yet to be saved.
    std::string id{};
    std::string kind;
    std::optional<int> owner{};
    std::string title{};
    /// The game's own text, handed back unread.
    std::string data{};
    std::optional<std::string> picture{};
};

struct FriendMessage {
    std::string address;
    std::string senderName;
    std::string senderEmail;
    std::string recipients;
    std::string text;
};

/// What players upload, and what they say about it.
class SharedItems {
public:
    explicit SharedItems(Database& database) : database_(database) {}

    /// Adds the item, or replaces the one of its id. Gives the id.
    std::string save(const SharedItem& item);
    std::optional<SharedItem> find(std::string_view id);
    /// Replaces the player's earlier rating.
    void rate(const SharedItem& level, const Account& player, double rate);
    void recordMessage(const FriendMessage& message);

private:
    Database& database_;
};

}  // namespace portal
