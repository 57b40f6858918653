/*
 * Keeps a number as a linked chain of masked characters, and reads it back by joining the
 * characters and parsing the text.
 */
#include "api/utils/number_crypto.h"

#include <limits>

#include "runtime/data/number_text.h"
#include "runtime/data/packed_object.h"
#include "runtime/platform/host.h"

namespace api {

NumberCrypto::NumberCrypto(double value, std::size_t index) {
    setValue(value, index);
}

double NumberCrypto::value() const {
    return rt::textToNumber(toString());
}

// Each new sibling's constructor calls this again for the next character until the text ends: 120
// gives nodes for "1", "2" and "0".
void NumberCrypto::setValue(double value, std::size_t index) {
    const std::string text = rt::numberToText(value);
    fragment_ = (index < text.size() ? text[index] : 0) ^ encoder_;
    sibling_ = index + 1 < text.size() ? std::make_unique<NumberCrypto>(value, index + 1) : nullptr;
    reencode();
}

void NumberCrypto::addValue(double addend) {
    setValue(value() + addend);
}

void NumberCrypto::reencode() {
    const auto mask = static_cast<std::int32_t>(std::numeric_limits<std::int32_t>::max() * rt::random());
    // Exchanges the masks in one step and needs the old one, so `encoder_` is replaced afterwards.
    // Character 55 under mask 10 is stored as 61; with a new mask of 3, 61 ^ 3 ^ 10 gives 52, and
    // 52 ^ 3 is 55 again.
    fragment_ ^= mask ^ encoder_;
    encoder_ = mask;
}

std::string NumberCrypto::toString() const {
    return static_cast<char>(fragment_ ^ encoder_) + (sibling_ ? sibling_->toString() : std::string());
}

std::string NumberCrypto::crypt_value() const {
    return rt::cryptObj(rt::Map{{"value", value()}});
}

void NumberCrypto::setCryptValue(std::string_view packed) {
    setValue(rt::uncryptObj(packed)["value"].toNumber());
}

}  // namespace api
