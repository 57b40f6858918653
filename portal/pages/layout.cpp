/*
 * Settles the reader's language once, from the request, and then builds whole pages in it. Phrases
 * and translated texts are looked up by the chosen language code, while the language tag goes into
 * the html element. The content given for a page is wrapped in the shared head, header and footer
 * and returned as a finished response.
 */
#include "portal/pages/layout.h"

#include "portal/addresses.h"
#include "portal/catalog.h"
#include "runtime/data/text.h"

namespace portal {

namespace {

constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"en", "ENG"}, {"es", "ESP"}, {"uk", "UKR"}, {"ru", "RUS"}};
constexpr std::string_view EMBLEM = "medal_hard.png";

}  // namespace

Layout::Layout(const Request& request) {
    // Wishes are taken in the order they are listed, and their weights are not read: in
    // "fr,uk-UA;q=0.8" nothing matches "fr", then "uk-UA;q=0.8" starts with "uk" and gives "UKR".
    for (const std::string& wish : rt::split(request.acceptLanguage, ",")) {
        for (const auto& [tag, code] : LANGUAGES) {
            if (!rt::trim(wish).starts_with(tag)) continue;
            languageTag_ = tag;
            languageCode_ = code;
            return;
        }
    }
}

std::string Layout::translate(const rt::Value& texts) const {
    return texts[languageCode_].textOr();
}

std::string Layout::phrase(std::string_view name) const {
    return translate(catalog().phrases[name]);
}

Response Layout::page(std::string_view heading, const Html& content, int status) const {
    const std::string& title = catalog().gameTitle;
    const Html head = Html::voidElement("meta", {{"name", "viewport"},
                                                 {"content", "width=device-width, initial-scale=1"}}) +
                      Html::element("title", phrase(heading) + " · " + title) +
                      Html::voidElement("link", {{"rel", "stylesheet"}, {"href", filePath("portal.css")}}) +
                      Html::voidElement("link", {{"rel", "icon"}, {"href", filePath(EMBLEM)}});
    const Html body =
        Html::element("header", icon(EMBLEM, 96) + title + Html::element("small", phrase("portal"))) +
        Html::element("main", Html::element("h1", phrase(heading)) + content) +
        Html::element("footer", phrase("footer"));
    const Html page = Html::element("html", {{"lang", languageTag_}},
                                    Html::element("head", head) + Html::element("body", body));
    // The doctype joins the finished string, because as Html its angle brackets would be escaped.
    return {status, "text/html; charset=utf-8", "<!DOCTYPE html>" + page.markup()};
}

Html icon(std::string_view picture, int size) {
    const std::string side = std::to_string(size);
    return Html::voidElement("img",
                             {{"src", filePath(picture)}, {"alt", ""}, {"width", side}, {"height", side}});
}

}  // namespace portal
