#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace portal {

/// A piece of a page. Text can only get into one by being escaped.
class Html {
public:
    using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    Html() = default;
    Html(const std::string& text);

    static Html element(std::string_view name, Attributes attributes, const Html& content);
    static Html element(std::string_view name, const Html& content) { return element(name, {}, content); }
    /// One that has no closing tag, such as "img".
    static Html voidElement(std::string_view name, Attributes attributes);

    Html& operator+=(const Html& more);
    friend Html operator+(Html left, const Html& right) { return left += right; }

    const std::string& markup() const { return markup_; }

private:
    std::string markup_;
};

}  // namespace portal
