/*
 * Cuts an address into parts from left to right. The constructor passes one view, `rest`, through
 * a chain of helpers, and a helper removes from its front what it recognises or leaves it alone
 * when its part is missing. The order of the calls is the grammar: user information has to go
 * before the host, because the host ends at the first colon.
 */
#include "runtime/data/url.h"

#include <algorithm>

#include "runtime/data/number_text.h"
#include "runtime/data/text.h"

namespace rt {

namespace {

constexpr std::size_t MAX_SCHEME_LENGTH = 8;

std::string_view take(std::string_view& rest, std::size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

URL::Part unlessEmpty(std::string_view text) {
    return text.empty() ? URL::Part() : std::string(text);
}

/// A part that is present when the text begins with `lead`, and runs up to one of `ends`.
URL::Part takePart(std::string_view& rest, char lead, std::string_view ends) {
    // Without `lead` the count is 0, so nothing is taken. With no end in sight the count is npos,
    // which `take` cuts down to the whole rest.
    return unlessEmpty(take(rest, rest.starts_with(lead) ? rest.find_first_of(ends) : 0));
}

URL::Part takeScheme(std::string_view& rest) {
    const std::size_t length = toLower(rest).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_+.");
    if (length == 0 || length > MAX_SCHEME_LENGTH || !rest.substr(length).starts_with("://")) return {};
    return std::string(take(rest, length + 3).substr(0, length));
}

URL::UserInfo takeUserInfo(std::string_view& rest) {
    const auto printableEnd =
        std::find_if(rest.begin(), rest.end(), [](char c) { return c < '!' || c > '~'; });
    // The search for "@" stops at the first space, control character or non-ASCII byte. Bytes from
    // 0x80 up fail the test whether `char` is signed or not: they are below '!' or above '~'.
    const std::size_t at = rest.substr(0, static_cast<std::size_t>(printableEnd - rest.begin())).rfind('@');
    if (at == 0 || at == std::string_view::npos) return {};
    std::vector<std::string> pieces = split(take(rest, at + 1).substr(0, at), ":");
    // "me@" gives a single piece; the resize adds an empty password, which then becomes absent.
    pieces.resize(2);
    return {unlessEmpty(pieces[0]), unlessEmpty(pieces[1])};
}

int takePort(std::string_view& rest) {
    if (!rest.starts_with(':')) return 0;
    rest.remove_prefix(1);
    return toInt32(textToNumber(take(rest, rest.find_first_not_of("0123456789"))));
}

URL::Query takeQuery(std::string_view& rest) {
    URL::Query query{takePart(rest, '?', "#"), {}};
    if (!query.raw) return query;
    for (const std::string& pair : split(query.raw->substr(1), "&")) {
        const std::vector<std::string> sides = split(pair, "=");
        // A repeated key keeps its last value. "a=" and "a" both give an absent value.
        query.parsed[sides[0]] = sides.size() > 1 ? sides[1] : URL::Part();
    }
    return query;
}

}  // namespace

URL::URL(std::string_view address) {
    std::string_view rest = address;
    scheme_ = takeScheme(rest);
    userinfo_ = takeUserInfo(rest);
    host_ = unlessEmpty(take(rest, rest.find_first_of("/?#:")));
    port_ = takePort(rest);
    path_ = takePart(rest, '/', "?#");
    query_ = takeQuery(rest);
    fragment_ = takePart(rest, '#', "\r\n");
    url_ = unlessEmpty(address.substr(0, address.size() - rest.size()));
}

}  // namespace rt
