#pragma once

#include <cstdint>

// The byte that opens each value.
namespace rt {

enum class Amf0Marker : std::uint8_t {
    NUMBER = 0x00,
    BOOLEAN = 0x01,
    STRING = 0x02,
    OBJECT = 0x03,
    NULL_VALUE = 0x05,
    UNDEFINED = 0x06,
    REFERENCE = 0x07,
    ECMA_ARRAY = 0x08,
    OBJECT_END = 0x09,
    STRICT_ARRAY = 0x0A,
    DATE = 0x0B,
    LONG_STRING = 0x0C,
    UNSUPPORTED = 0x0D,
    XML_DOCUMENT = 0x0F,
    TYPED_OBJECT = 0x10,
    AMF3_VALUE = 0x11,
};

enum class Amf3Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    XML_DOCUMENT = 0x07,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    XML = 0x0B,
    BYTE_ARRAY = 0x0C,
    INT_VECTOR = 0x0D,
    UINT_VECTOR = 0x0E,
    DOUBLE_VECTOR = 0x0F,
    OBJECT_VECTOR = 0x10,
    DICTIONARY = 0x11,
};

}  // namespace rt
