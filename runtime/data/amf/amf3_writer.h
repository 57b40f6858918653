#pragma once

#include <map>
#include <string>

#include "runtime/data/amf/markers.h"
#include "runtime/data/value.h"

namespace rt {

/// Writes AMF3 values that share one set of reference tables; they must outlive the writer. Throws `Error`.
class Amf3Writer {
public:
    explicit Amf3Writer(Bytes& out) : out_(out) {}

    void write(const Value& value, std::size_t depth = 0);

private:
    void writeMarker(Amf3Marker marker);
    void writeU29(std::uint64_t number);
    void writeInlineHeader(std::uint64_t size);
    void writeNumber(double number);
    void writeString(std::string_view text);
    template <class Contents>
    void writeShared(Amf3Marker marker, const Contents& contents, std::size_t depth);
    void writeContents(const Bytes& bytes, std::size_t depth);
    void writeContents(const List& list, std::size_t depth);
    void writeContents(const Map& map, std::size_t depth);
    void writeTraits(bool hasEmptyKey);

    Bytes& out_;
    std::map<std::string, std::size_t> strings_;
    std::map<const void*, std::size_t> objects_;
    std::size_t objectCount_ = 0;
    std::map<bool, std::size_t> traits_;  // by whether they have the empty key
};

}  // namespace rt
