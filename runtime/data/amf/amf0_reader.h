#pragma once

#include "runtime/data/amf/amf3_reader.h"

namespace rt {

/// Reads the value of one header or message of a remoting envelope: AMF0, which may switch to AMF3 for any
/// value inside it. Each switch starts with empty reference tables, as common servers read it. Throws
/// `Error`.
class Amf0Reader {
public:
    Amf0Reader(ByteReader& in, ReadBudget& budget) : in_(in), budget_(budget), objects_(budget) {}

    Value read(std::size_t depth = 0);

private:
    std::string readString(std::size_t lengthBytes);
    Value readDate();
    Value readContainer(Amf0Marker marker, std::size_t depth);
    Map readProperties(std::size_t depth);

    ByteReader& in_;
    ReadBudget& budget_;
    ReferenceTable objects_;
};

}  // namespace rt
