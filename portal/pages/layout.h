#pragma once

#include "portal/http/message.h"
#include "portal/pages/html.h"
#include "runtime/data/value.h"

namespace portal {

/// What all pages share: the reader's language, and the frame around the content.
class Layout {
public:
    /// Takes the first language that the browser asks for and the portal speaks, or else English.
    explicit Layout(const Request& request);

    /// The entry of the reader's language.
    std::string translate(const rt::Value& texts) const;
    /// One of assets/portal/phrases.xml.
    std::string phrase(std::string_view name) const;

    /// `heading` names a phrase.
    Response page(std::string_view heading, const Html& content, int status = Response::OK) const;
    Response notFound() const { return page("not_found", {}, Response::NOT_FOUND); }

private:
    std::string_view languageTag_ = "en";
    std::string_view languageCode_ = "ENG";
};

/// One of the portal's own pictures, beside a text that says the same.
Html icon(std::string_view picture, int size);

}  // namespace portal
