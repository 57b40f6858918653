#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/data/amf/byte_stream.h"
#include "runtime/data/amf/markers.h"
#include "runtime/data/amf/reference_table.h"

namespace rt {

/// Reads AMF3 values that share one set of reference tables. Throws `Error`.
class Amf3Reader {
public:
    Amf3Reader(ByteReader& in, ReadBudget& budget) : in_(in), budget_(budget), objects_(budget) {}

    Value read(std::size_t depth = 0);

private:
    struct Traits {
        bool isDynamic = false;
        std::vector<std::string> sealedNames;
    };

    std::uint32_t readU29();
    std::string readString();
    Value readInline(Amf3Marker marker, std::uint32_t header, std::size_t depth);
    Value readArray(std::uint32_t count, std::size_t depth);
    Value readObject(std::uint32_t header, std::size_t depth);
    const Traits& readTraits(std::uint32_t header);
    void readNamedValues(Map& map, std::size_t depth);
    Value readVector(Amf3Marker marker, std::uint32_t count, std::size_t depth);
    Value readVectorItem(Amf3Marker marker, std::size_t depth);
    Value readDictionary(std::uint32_t count, std::size_t depth);

    ByteReader& in_;
    ReadBudget& budget_;
    ReferenceTable objects_;
    std::vector<std::string> strings_;
    std::deque<Traits> traits_;  // Entries stay in place while the members of their object add more.
};

}  // namespace rt
