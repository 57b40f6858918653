#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "runtime/data/bytes.h"

namespace rt {

class XmlBuilder;

/// What the data formats borrow from the platform's libraries. Every failure is an `Error`.
/// Callers use xml.h, compression.h and digest.h instead.
class Codecs {
public:
    virtual ~Codecs() = default;

    /// Feeds the elements, attributes and character data of the document to the builder.
    virtual void parseXml(std::string_view text, XmlBuilder& builder) const = 0;
    virtual Bytes compress(ByteView bytes) const = 0;
    /// Must give up as soon as the result outgrows `maxSize`.
    virtual Bytes decompress(ByteView bytes, std::size_t maxSize) const = 0;
    virtual Bytes md5(ByteView bytes) const = 0;
    virtual Bytes sha256(ByteView bytes) const = 0;
    virtual Bytes secureRandomBytes(std::size_t count) const = 0;
};

void installCodecs(std::unique_ptr<Codecs> codecs);

/// Throws `Error` when none are installed.
const Codecs& codecs();

}  // namespace rt
