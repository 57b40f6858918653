#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace api {

/// One word in every language.
struct VerimondApiMultilanguageWord {
    using Text = std::optional<std::string>;

    explicit VerimondApiMultilanguageWord(std::string id) : id(std::move(id)) {}

    /// By three-letter code. An unknown code has no text and takes none.
    Text text(std::string_view code) const;
    void setText(std::string_view code, Text text);
    /// The text in the current language.
    Text value() const;

    std::string id;
    Text ENG, UKR, RUS, ESP, PRT, ITA, DEU, POL, FRA;
};

}  // namespace api
