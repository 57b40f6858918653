/*
 * Decodes AMF3 bytes into values by recursive descent. `read` handles the simple types itself; for
 * the others it takes a header that either names an earlier object or starts an inline one, which
 * `readInline` hands to the method for its type. Texts, traits and objects each have a table
 * filled in reading order, so even data that is dropped afterwards has to be read in its place.
 * Each value is charged to the shared budget, which also bounds the recursion.
 */
#include "runtime/data/amf/amf3_reader.h"

#include "runtime/data/error.h"
#include "runtime/data/text.h"

namespace rt {

namespace {

/// The lowest bit of a header tells a value written out from a reference; the rest is a size or position.
bool isInline(std::uint32_t header) {
    return (header & 1) != 0;
}

}  // namespace

Value Amf3Reader::read(std::size_t depth) {
    budget_.spendOnValue(depth);
    const auto marker = static_cast<Amf3Marker>(in_.readByte());
    switch (marker) {
        case Amf3Marker::Undefined: return {};
        case Amf3Marker::Null: return nullptr;
        case Amf3Marker::False: return false;
        case Amf3Marker::True: return true;
        // The 29 bits are two's complement: the left shift moves bit 28 into the sign bit and the
        // right shift copies it back down. So 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and then
        // -1.
        case Amf3Marker::Integer: return static_cast<std::int32_t>(readU29() << 3) >> 3;
        case Amf3Marker::Double: return in_.readDouble();
        case Amf3Marker::String: return readString();
        default: break;
    }
    if (marker > Amf3Marker::Dictionary) throw Error("malformed AMF3: an unknown type");
    const std::uint32_t header = readU29();
    if (!isInline(header)) return objects_.get(header >> 1, depth);
    // `add` reserves the position before the contents are read, so an outer object comes before
    // the objects inside it.
    return objects_.add(depth, [&] { return readInline(marker, header >> 1, depth + 1); });
}

// Three bytes give seven bits each, with the top bit set while more follow; a fourth gives all
// eight, 29 in total. The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = in_.readByte();
        number = number << 7 | (byte & 0x7Fu);
        if (byte < 0x80) return number;
    }
    return number << 8 | in_.readByte();
}

std::string Amf3Reader::readString() {
    const std::uint32_t header = readU29();
    if (!isInline(header)) {
        if (header >> 1 >= strings_.size()) throw Error("malformed AMF3: a reference to no text");
        // Each reference yields another copy of the text, so its size is charged again.
        budget_.spend(strings_[header >> 1].size());
        return strings_[header >> 1];
    }
    budget_.spend(header >> 1);
    std::string text = in_.readUtf8(header >> 1);
    // Empty text takes no position; storing it would shift all later references.
    if (!text.empty()) strings_.push_back(text);
    return text;
}

// `header` has lost its inline bit. What is left is a byte count, an item count or trait bits,
// depending on the marker; a date ignores it.
Value Amf3Reader::readInline(Amf3Marker marker, std::uint32_t header, std::size_t depth) {
    switch (marker) {
        case Amf3Marker::XmlDocument:
        case Amf3Marker::Xml: budget_.spend(header); return in_.readUtf8(header);
        case Amf3Marker::ByteArray: budget_.spend(header); return toBytes(asText(in_.readBytes(header)));
        case Amf3Marker::Date: return Date{in_.readDouble()};
        case Amf3Marker::Array: return readArray(header, depth);
        case Amf3Marker::Object: return readObject(header, depth);
        case Amf3Marker::Dictionary: return readDictionary(header, depth);
        default: return readVector(marker, header, depth);
    }
}

// Named entries come first, up to an empty name, and then `count` plain items. Without names the
// result is a list; otherwise the items join the map under "0", "1" and so on.
Value Amf3Reader::readArray(std::uint32_t count, std::size_t depth) {
    Map named;
    readNamedValues(named, depth);
    // Grows item by item instead of reserving `count`, so an exaggerated count runs out of bytes
    // or budget first.
    List items;
    while (items.size() < count) items.push_back(read(depth));
    if (named.empty()) return items;

    for (std::size_t i = 0; i < items.size(); ++i) named.set(std::to_string(i), std::move(items[i]));
    return named;
}

Value Amf3Reader::readObject(std::uint32_t header, std::size_t depth) {
    const Traits& traits = readTraits(header);
    Map map;
    for (const std::string& name : traits.sealedNames) {
        // Objects can share traits by reference, so the names count again for each object.
        budget_.spend(name.size());
        map.set(name, read(depth));
    }
    if (traits.isDynamic) readNamedValues(map, depth);
    return map;
}

// From the lowest bit up: inline traits, own format, dynamic, then the number of sealed names. A
// header written as 0x0B arrives here as 5, binary 101: inline, dynamic, no sealed names.
const Amf3Reader::Traits& Amf3Reader::readTraits(std::uint32_t header) {
    if (!isInline(header)) {
        if (header >> 1 >= traits_.size()) throw Error("malformed AMF3: a reference to no traits");
        return traits_[header >> 1];
    }
    const std::string className = readString();
    if ((header & 2) != 0) throw Error("the AMF3 class \"" + className + "\" has a format of its own");

    Traits& traits = traits_.emplace_back();
    traits.isDynamic = (header & 4) != 0;
    while (traits.sealedNames.size() < header >> 3) {
        // An empty name costs nothing in `readString`, so this charge covers the string object
        // itself.
        budget_.spend(sizeof(std::string));
        traits.sealedNames.push_back(readString());
    }
    return traits;
}

void Amf3Reader::readNamedValues(Map& map, std::size_t depth) {
    for (std::string name = readString(); !name.empty(); name = readString()) map.set(name, read(depth));
}

Value Amf3Reader::readVector(Amf3Marker marker, std::uint32_t count, std::size_t depth) {
    in_.readByte();                                        // whether the length is fixed
    // Read although unused, since the name may take a position among the texts.
    if (marker == Amf3Marker::ObjectVector) readString();  // the class of the items
    List items;
    while (items.size() < count) items.push_back(readVectorItem(marker, depth));
    return items;
}

Value Amf3Reader::readVectorItem(Amf3Marker marker, std::size_t depth) {
    if (marker == Amf3Marker::ObjectVector) return read(depth);
    // Items of the number vectors are bare fields without a marker and bypass `read`, so they are
    // charged here.
    budget_.spendOnValue(depth);
    if (marker == Amf3Marker::DoubleVector) return in_.readDouble();
    const std::uint32_t bits = in_.readUnsigned(4);
    return marker == Amf3Marker::IntVector ? Value(static_cast<std::int32_t>(bits)) : Value(bits);
}

Value Amf3Reader::readDictionary(std::uint32_t count, std::size_t depth) {
    in_.readByte();  // whether the keys are weak
    Map map;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The key is read in its own statement, because the order of two reads within one call
        // would be unspecified.
        const std::string key = toValidUtf8(read(depth).toString());
        map.set(key, read(depth));
    }
    return map;
}

}  // namespace rt
