/*
 * Builds the pages that only read: the boards with the medals, a shared item, and the sharing
 * page. The first two open a reading transaction that lasts until the response is made, and all
 * their lookups go through it; the sharing page needs only the request. Helpers turn rows, medals
 * and accounts into Html, and Layout adds the frame and the reader's language.
 */
#include "portal/pages/plain_pages.h"

#include "portal/addresses.h"
#include "portal/catalog.h"
#include "portal/pages/layout.h"
#include "runtime/data/digest.h"
#include "runtime/data/number_text.h"

namespace portal {

namespace {

Html avatarOf(const Account& account, int size) {
    // The 160x160 picture serves at each size used here, 28 or 40, and the browser scales it down.
    return icon(avatarPicture(account.avatar, SQUARE_AVATAR), size);
}

Html playerLine(const Account& account) {
    // The brackets make a std::string first: " " alone would need two conversions to become Html,
    // which C++ does not chain.
    return Html::element("p", {{"class", "player"}}, avatarOf(account, 40) + (" " + account.nickname));
}

Html boardCards(const Layout& layout, Scores& scores) {
    Html cards;
    for (const Board& board : catalog().boards) {
        Html rows;
        // Numbers the rows from 1 and tells afterwards if there were any: at 0 the card shows a
        // phrase in place of a table. Equal scores still get different places.
        int place = 0;
        for (const ScoreRow& row : scores.ranking(board.id)) {
            rows += Html::element("tr", Html::element("td", std::to_string(++place)) +
                                            Html::element("td", avatarOf(row.player, 28)) +
                                            Html::element("td", row.player.nickname) +
                                            Html::element("td", rt::numberToText(row.score)));
        }
        const Html list = place > 0 ? Html::element("table", rows) : layout.phrase("no_scores");
        cards += Html::element("div", Html::element("h3", layout.translate(board.name)) + list);
    }
    return Html::element("div", {{"class", "cards"}}, cards);
}

Html medalCards(const Layout& layout, const std::optional<Account>& player, Medals& medals) {
    const auto won = player ? medals.wonBy(*player) : std::set<std::string>();
    Html cards;
    for (const Medal& medal : catalog().medals) {
        const Html words =
            layout.translate(medal.name) + Html::element("small", layout.translate(medal.description));
        // Medals are marked as locked only for a known player; without one, they all look alike.
        cards +=
            Html::element("div", {{"class", player && !won.contains(medal.id) ? "medal locked" : "medal"}},
                          icon(medal.picture, 64) + Html::element("span", words));
    }
    return Html::element("div", {{"class", "cards"}}, cards);
}

}  // namespace

Response homePage(const Request& request, std::string_view sessionHashSuffix, Records& records) {
    const Layout layout(request);
    Transaction transaction(records, Transaction::Reading);
    const std::string session = request.parameter("session");
    // For session "abc" and suffix "xyz" the link must carry md5Hex("abcxyz"). Otherwise the
    // session is not looked up, and the page appears as it does without a player.
    const bool hashFits =
        request.parameter("session_hash") == rt::md5Hex(session + std::string(sessionHashSuffix));
    const auto player = hashFits ? transaction.accounts.findBySession(session) : std::nullopt;

    Html content = boardCards(layout, transaction.scores) + Html::element("h2", layout.phrase("medals"));
    if (player) content += playerLine(*player);
    return layout.page("boards", content + medalCards(layout, player, transaction.medals));
}

Response sharedItemPage(const Request& request, std::string_view id, bool servesGame, Records& records) {
    const Layout layout(request);
    Transaction transaction(records, Transaction::Reading);
    const auto item = transaction.sharedItems.find(id);
    if (!item) return layout.notFound();

    Html content;
    if (item->owner) content += playerLine(transaction.accounts.get(*item->owner));
    if (item->picture) {
        content += Html::voidElement(
            "img",
            {{"class", "picture"}, {"src", filePath(*item->picture)}, {"alt", layout.phrase(item->kind)}});
    }
    if (!item->title.empty()) content += Html::element("p", item->title);
    if (servesGame && !item->data.empty()) {
        // The kind is both a phrase name and the query key: kind "a" with id "7" leads to "/?a=7".
        const std::string address = "/?" + item->kind + "=" + item->id;
        content += Html::element(
            "p", Html::element("a", {{"class", "button"}, {"href", address}}, layout.phrase("play")));
    }
    return layout.page(item->kind, content);
}

Response sharingPage(const Request& request) {
    const Layout layout(request);
    return layout.page("share", Html::element("p", layout.phrase("share_help")) +
                                    Html::element("p", {{"class", "note"}}, request.parameter("url")));
}

}  // namespace portal
