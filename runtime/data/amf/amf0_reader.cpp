#include "runtime/data/amf/amf0_reader.h"

#include "runtime/data/error.h"

namespace rt {

namespace {

/// Servers also send plain lists as arrays of named entries, the names being 0, 1, 2 and so on.
Value listIfNumbered(Map map) {
    List items;
    for (const auto& [key, item] : map) {
        if (key != std::to_string(items.size())) return map;
        items.push_back(item);
    }
    return items;
}

}  // namespace

Value Amf0Reader::read(std::size_t depth) {
    budget_.spendOnValue(depth);
    const auto marker = static_cast<Amf0Marker>(in_.readByte());
    switch (marker) {
        case Amf0Marker::Number: return in_.readDouble();
        case Amf0Marker::Boolean: return in_.readByte() != 0;
        case Amf0Marker::String: return readString(2);
        case Amf0Marker::LongString:
        case Amf0Marker::XmlDocument: return readString(4);
        case Amf0Marker::Null: return nullptr;
        case Amf0Marker::Undefined:
        case Amf0Marker::Unsupported: return {};
        case Amf0Marker::Date: return readDate();
        case Amf0Marker::Reference: return objects_.get(in_.readUnsigned(2), depth);
        case Amf0Marker::Amf3Value: return Amf3Reader(in_, budget_).read(depth);
        case Amf0Marker::Object:
        case Amf0Marker::TypedObject:
        case Amf0Marker::EcmaArray:
        case Amf0Marker::StrictArray:
            return objects_.add(depth, [&] { return readContainer(marker, depth + 1); });
        default: throw Error("malformed AMF0: an unknown type");
    }
}

std::string Amf0Reader::readString(std::size_t lengthBytes) {
    const std::uint32_t length = in_.readUnsigned(lengthBytes);
    budget_.spend(length);
    return in_.readUtf8(length);
}

Value Amf0Reader::readDate() {
    const Date date{in_.readDouble()};
    in_.readBytes(2);  // a time zone, which the format leaves unused
    return date;
}

Value Amf0Reader::readContainer(Amf0Marker marker, std::size_t depth) {
    if (marker == Amf0Marker::TypedObject) readString(2);  // the class name
    if (marker == Amf0Marker::Object || marker == Amf0Marker::TypedObject) return readProperties(depth);

    const std::uint32_t count = in_.readUnsigned(4);
    if (marker == Amf0Marker::EcmaArray) return listIfNumbered(readProperties(depth));
    List items;
    while (items.size() < count) items.push_back(read(depth));
    return items;
}

Map Amf0Reader::readProperties(std::size_t depth) {
    Map map;
    for (std::string name = readString(2); !name.empty(); name = readString(2)) map.set(name, read(depth));
    if (static_cast<Amf0Marker>(in_.readByte()) != Amf0Marker::ObjectEnd) {
        throw Error("malformed AMF0: an object does not end");
    }
    return map;
}

}  // namespace rt
