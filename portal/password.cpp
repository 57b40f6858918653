#include "portal/password.h"

#include <sodium.h>

#include <array>

#include "portal/slow_work.h"
#include "runtime/data/error.h"

namespace portal {

namespace {

// The lightest Argon2id setting that OWASP recommends: the portal shares its process with the game.
constexpr unsigned PASSES = 2;
constexpr std::size_t MEMORY = std::size_t{19} << 20;

}  // namespace

PasswordHash PasswordHash::of(std::string_view password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const SlowWork turn;
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash.data(), password.data(), password.size(), PASSES, MEMORY)) {
        throw rt::Error("there is not enough memory to hash a password");
    }
    return PasswordHash(hash.data());
}

bool PasswordHash::matches(std::string_view password) const {
    const SlowWork turn;
    return crypto_pwhash_str_verify(text_.c_str(), password.data(), password.size()) == 0;
}

}  // namespace portal
