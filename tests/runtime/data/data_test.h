#pragma once

#include <gmock/gmock.h>

#include <string>

#include "host/native/native_codecs.h"
#include "runtime/data/bytes.h"
#include "runtime/data/error.h"

namespace support {

/// For formats that need the codecs but no running runtime.
class DataTest : public testing::Test {
protected:
    DataTest() { host::installNativeCodecs(); }
};

/// Pairs of hexadecimal digits, with plain text between single quotes: "06 05 'hi'".
inline rt::Bytes hex(const std::string& listing) {
    rt::Bytes bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(static_cast<std::uint8_t>(listing[i]));
        } else if (listing[i] != ' ') {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(listing.substr(i++, 2), nullptr, 16)));
        }
    }
    return bytes;
}

inline std::string repeat(const std::string& text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

}  // namespace support
