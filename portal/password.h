#pragma once

#include <string>
#include <string_view>

namespace portal {

/// What the records keep of a password. Making one and checking one are slow on purpose, and need no records:
/// both belong outside a transaction, which would hold every other call up.
class PasswordHash {
public:
    /// Throws `rt::Error` when there is not enough memory.
    static PasswordHash of(std::string_view password);

    /// As the records keep it.
    explicit PasswordHash(std::string text) : text_(std::move(text)) {}

    bool matches(std::string_view password) const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace portal
