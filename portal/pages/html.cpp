/*
 * Builds markup as one growing string: plain text is escaped as it becomes Html, and finished
 * pieces are joined unchanged.
 */
#include "portal/pages/html.h"

#include <fmt/format.h>

#include "runtime/data/text.h"
#include "runtime/data/xml.h"

namespace portal {

Html::Html(const std::string& text) : markup_(rt::escapeXml(rt::toValidUtf8(text))) {}

Html Html::element(std::string_view name, Attributes attributes, const Html& content) {
    Html result = voidElement(name, attributes) + content;
    result.markup_ += fmt::format("</{}>", name);
    return result;
}

Html Html::voidElement(std::string_view name, Attributes attributes) {
    Html result;
    result.markup_ = fmt::format("<{}", name);
    // Values are escaped but names are not, so element and attribute names must be fixed words
    // from the code.
    for (const auto& [key, value] : attributes) {
        result.markup_ += fmt::format(" {}=\"{}\"", key, Html(std::string(value)).markup_);
    }
    result.markup_ += '>';
    return result;
}

Html& Html::operator+=(const Html& more) {
    markup_ += more.markup_;
    return *this;
}

}  // namespace portal
