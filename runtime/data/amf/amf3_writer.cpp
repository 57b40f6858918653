/*
 * Encodes values as AMF3, choosing a marker and a body by kind. Numbers and text are written
 * directly, while lists, maps and bytes pass through `writeShared`, which replaces a repeat by a
 * reference. Positions are never written out; the reader counts them for itself. The tables here
 * must therefore advance exactly when the reader's do, or later references would name the wrong
 * entry.
 */
#include "runtime/data/amf/amf3_writer.h"

#include <cmath>

#include "runtime/data/amf/byte_stream.h"
#include "runtime/data/nesting.h"
#include "runtime/data/text.h"

namespace rt {

namespace {

constexpr std::uint32_t MAX_U29 = (1u << 29) - 1;
// Signed 29-bit integers run from -268435456 to 268435455; numbers outside go out as doubles.
constexpr double INTEGER_LIMIT = 1 << 28;
// Binary 1011: inline object, inline traits, no format of its own, dynamic. The count of sealed
// names starts at bit 4.
constexpr std::uint32_t DYNAMIC_TRAITS = 0x0B;

// NaN fails the comparisons and infinities fail the range, so both stay doubles. So does negative
// zero, whose sign an integer would lose.
bool fitsInteger(double number) {
    const bool isNegativeZero = number == 0 && std::signbit(number);
    return number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number) &&
           !isNegativeZero;
}

}  // namespace

void Amf3Writer::write(const Value& value, std::size_t depth) {
    checkDepth(depth);
    switch (value.kind()) {
        case Value::Kind::Undefined: return writeMarker(Amf3Marker::Undefined);
        case Value::Kind::Null:
        case Value::Kind::Object: return writeMarker(Amf3Marker::Null);
        case Value::Kind::Boolean:
            return writeMarker(value.toBoolean() ? Amf3Marker::True : Amf3Marker::False);
        case Value::Kind::Number: return writeNumber(value.toNumber());
        case Value::Kind::Text: writeMarker(Amf3Marker::String); return writeString(value.toString());
        case Value::Kind::List: return writeShared(Amf3Marker::Array, value.list(), depth);
        case Value::Kind::Map: return writeShared(Amf3Marker::Object, value.map(), depth);
        case Value::Kind::Bytes: return writeShared(Amf3Marker::ByteArray, value.bytes(), depth);
        case Value::Kind::Date:
            // Dates are always written inline, but the reader gives each a position, so it has to
            // be counted.
            ++objectCount_;
            writeMarker(Amf3Marker::Date);
            writeInlineHeader(0);
            return appendDouble(out_, value.toNumber());
    }
}

void Amf3Writer::writeMarker(Amf3Marker marker) {
    out_.push_back(static_cast<std::uint8_t>(marker));
}

// Leading groups carry the continuation bit and the last byte does not: 300 becomes 0x82 0x2C.
void Amf3Writer::writeU29(std::uint64_t number) {
    if (number > MAX_U29) throw Error("the data is too large for AMF3");
    // Seven bits a byte, except that a fourth byte carries eight.
    const int lastBits = number >> 21 == 0 ? 7 : 8;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // The four-byte form needs all three leading bytes, even a zero group, because only the
        // fourth byte is read as eight bits. 1 << 21 becomes 0x80 0xC0 0x80 0x00.
        if (lastBits == 8 || number >> shift != 0)
            out_.push_back(static_cast<std::uint8_t>(number >> shift | 0x80));
    }
    out_.push_back(static_cast<std::uint8_t>(number & ((1u << lastBits) - 1)));
}

void Amf3Writer::writeInlineHeader(std::uint64_t size) {
    writeU29(size << 1 | 1);
}

void Amf3Writer::writeNumber(double number) {
    if (fitsInteger(number)) {
        writeMarker(Amf3Marker::Integer);
        // The mask cuts a negative number to 29 bits: -1 becomes 0x1FFFFFFF.
        writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) & MAX_U29);
    } else {
        writeMarker(Amf3Marker::Double);
        appendDouble(out_, number);
    }
}

// Empty text is always inline and takes no position, as in the reader. Other text is looked up in
// its valid UTF-8 form, and a new one gets the current table size as its position.
void Amf3Writer::writeString(std::string_view text) {
    if (text.empty()) return writeInlineHeader(0);
    const auto [entry, isNew] = strings_.try_emplace(toValidUtf8(text), strings_.size());
    if (!isNew) return writeU29(entry->second << 1);
    writeInlineHeader(entry->first.size());
    appendBytes(out_, asBytes(entry->first));
}

// Sharing goes by address, so equal contents stored at two addresses are written twice. The marker
// precedes a reference too.
template <class Contents>
void Amf3Writer::writeShared(Amf3Marker marker, const Contents& contents, std::size_t depth) {
    writeMarker(marker);
    if (const auto known = objects_.find(&contents); known != objects_.end())
        return writeU29(known->second << 1);
    // Known only once complete, so a value that contains itself runs into the depth limit.
    const std::size_t position = objectCount_++;
    // The position was taken before this call, so nested values get later ones, in the order the
    // reader assigns them.
    writeContents(contents, depth + 1);
    objects_[&contents] = position;
}

void Amf3Writer::writeContents(const Bytes& bytes, std::size_t) {
    writeInlineHeader(bytes.size());
    appendBytes(out_, bytes);
}

void Amf3Writer::writeContents(const List& list, std::size_t depth) {
    writeInlineHeader(list.size());
    // Ends the named entries at once, since a list has none.
    writeString("");
    for (const Value& item : list) write(item, depth);
}

void Amf3Writer::writeContents(const Map& map, std::size_t depth) {
    // The empty name ends the dynamic members, so an entry of that name travels as a sealed one.
    writeTraits(map.has(""));
    // Sealed values come before the dynamic members, the order in which they are read back.
    if (map.has("")) write(map[""], depth);
    for (const auto& [key, item] : map) {
        if (key.empty()) continue;
        writeString(key);
        write(item, depth);
    }
    writeString("");
}

// Maps have just two shapes, with or without the empty key, and each is written out once. Later
// uses refer to it with the bits 01 below the position, so position 1 is written as 5.
void Amf3Writer::writeTraits(bool hasEmptyKey) {
    const auto [entry, isNew] = traits_.try_emplace(hasEmptyKey, traits_.size());
    if (!isNew) return writeU29(entry->second << 2 | 1);
    const std::uint32_t sealedCount = hasEmptyKey ? 1 : 0;
    writeU29(sealedCount << 4 | DYNAMIC_TRAITS);
    writeString("");  // no class name
    if (hasEmptyKey) writeString("");
}

}  // namespace rt
