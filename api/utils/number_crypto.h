#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/data/object.h"

namespace api {

/// A score that a memory scanner cannot find: a chain of nodes, one for each character of the number's text,
/// each under a random mask that every write draws anew.
class NumberCrypto final : public rt::Object {
public:
    /// `index` is the position of this node's character; only the chain itself passes one.
    explicit NumberCrypto(double value = 0, std::size_t index = 0);

    double value() const;
    void setValue(double value = 0, std::size_t index = 0);
    void addValue(double addend);
    /// Draws a new mask for this node alone.
    void reencode();
    std::string toString() const;

    /// The packed map {"value": value}.
    std::string crypt_value() const;
    /// Throws `rt::Error` when the text does not unpack.
    void setCryptValue(std::string_view packed);

private:
    std::int32_t fragment_ = 0;
    std::int32_t encoder_ = 0;
    std::unique_ptr<NumberCrypto> sibling_;
};

}  // namespace api
