#include "portal/records/shared_items.h"

#include "runtime/data/digest.h"

namespace portal {

std::string SharedItems::save(const SharedItem& item) {
    std::string id = item.id.empty() ? rt::secureRandomHex(6) : item.id;
    database_.query("INSERT OR REPLACE INTO shared_items VALUES (?, ?, ?, ?, ?, ?)",
                    {id, item.kind, item.owner, item.title, item.data, item.picture});
    return id;
}

std::optional<SharedItem> SharedItems::find(std::string_view id) {
    const rt::Value row = database_.queryRow("SELECT * FROM shared_items WHERE id = ?", {id});
    if (row.isUndefined()) return std::nullopt;
    return SharedItem{std::string(id),         row["kind"].toString(), optionalId(row["owner"]),
                      row["title"].toString(), row["data"].toString(), row["picture"].optionalText()};
}

void SharedItems::rate(const SharedItem& level, const Account& player, double rate) {
    database_.query("INSERT OR REPLACE INTO ratings VALUES (?, ?, ?)", {level.id, player.id, rate});
}

void SharedItems::recordMessage(const FriendMessage& message) {
    database_.query(
        "INSERT INTO messages VALUES (?, ?, ?, ?, ?)",
        {message.address, message.senderName, message.senderEmail, message.recipients, message.text});
}

}  // namespace portal
