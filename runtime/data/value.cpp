/*
 * Gives untyped data its conversions and comparisons, and implements a map that remembers the
 * order of its keys. The conversions lean on each other: a number or date makes its text from its
 * number, while kinds without a number of their own go through their text. Lists, maps, bytes and
 * objects sit behind shared pointers, so an edit through one copy shows in the others, and
 * equality starts from the address of the contents. Looking up a missing entry or reading the
 * wrong kind of contents yields a shared blank.
 */
#include "runtime/data/value.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "runtime/data/number_text.h"

namespace rt {

namespace {

// One constant per type that lives until the program ends, so accessors can return a reference
// even when there is nothing to refer to.
template <class T>
const T& blank() {
    static const T BLANK{};
    return BLANK;
}

template <class T, class Variant>
const T& contentsOrBlank(const Variant& data) {
    const auto* contents = std::get_if<std::shared_ptr<T>>(&data);
    return contents ? **contents : blank<T>();
}

std::string joinWithCommas(const List& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        // `textOr` turns null and undefined into nothing, so a list of "a", null and "b" gives
        // "a,,b".
        text += list[i].textOr();
    }
    return text;
}

}  // namespace

Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value(nullptr)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List list) : data_(std::make_shared<List>(std::move(list))) {}
Value::Value(const std::vector<std::string>& texts) : Value(List(texts.begin(), texts.end())) {}
Value::Value(Map map) : data_(std::make_shared<Map>(std::move(map))) {}
Value::Value(Bytes bytes) : data_(std::make_shared<const Bytes>(std::move(bytes))) {}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::Undefined: return "undefined";
        case Kind::Null: return "null";
        case Kind::Boolean: return toBoolean() ? "true" : "false";
        case Kind::Number:
        // A date is written as its count of milliseconds, not as a calendar date.
        case Kind::Date: return numberToText(toNumber());
        case Kind::Text: return std::get<std::string>(data_);
        case Kind::List: return joinWithCommas(list());
        case Kind::Bytes: return std::string(asText(bytes()));
        default: return "[object Object]";
    }
}

// Number and Date must be answered here directly: `toString` calls this method for both, so
// sending them to the default would recurse without end.
double Value::toNumber() const {
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Boolean: return toBoolean() ? 1 : 0;
        case Kind::Number: return std::get<double>(data_);
        case Kind::Date: return std::get<Date>(data_).epochMilliseconds;
        default: return textToNumber(toString());
    }
}

int Value::toInt() const {
    return toInt32(toNumber());
}

bool Value::toBoolean() const {
    switch (kind()) {
        case Kind::Boolean: return std::get<bool>(data_);
        case Kind::Number: return toNumber() != 0 && !std::isnan(toNumber());
        case Kind::Text: return !std::get<std::string>(data_).empty();
        // An empty list or map, and a date at 0, count as true.
        default: return !isNullish();
    }
}

std::string Value::textOr(std::string_view fallback) const {
    return isNullish() ? std::string(fallback) : toString();
}

std::optional<std::string> Value::optionalText() const {
    if (isNullish()) return std::nullopt;
    return toString();
}

const List& Value::list() const {
    return contentsOrBlank<List>(data_);
}

const Map& Value::map() const {
    return contentsOrBlank<Map>(data_);
}

const Bytes& Value::bytes() const {
    return contentsOrBlank<const Bytes>(data_);
}

const Value& Value::operator[](std::string_view key) const {
    return map()[key];
}

const Value& Value::operator[](std::size_t index) const {
    return index < list().size() ? list()[index] : blank<Value>();
}

bool Value::has(std::string_view key) const {
    return map().has(key);
}

std::size_t Value::size() const {
    return isList() ? list().size() : map().size();
}

// An existing list is edited in place, for all copies that share it. Replacing another kind
// affects this value alone; copies made before keep their old contents. `editMap` works the same
// way.
List& Value::editList() {
    if (!isList()) *this = List();
    return *std::get<std::shared_ptr<List>>(data_);
}

Map& Value::editMap() {
    if (!isMap()) *this = Map();
    return *std::get<std::shared_ptr<Map>>(data_);
}

// The item arrives by value, so pushing an element of this same list copies it before the vector
// can move its storage.
void Value::push(Value item) {
    editList().push_back(std::move(item));
}

void Value::set(std::string_view key, Value item) {
    editMap().set(key, std::move(item));
}

bool Value::looselyEquals(const Value& other) const {
    // Has to come first: null converts to 0 and would otherwise equal the number 0 and false.
    if (isNullish() || other.isNullish()) return isNullish() && other.isNullish();
    if (kind() == other.kind()) return strictlyEquals(other);
    // Both have an identity but differ in kind, such as a list and a map. Comparing their texts
    // could wrongly make them equal.
    if (identity() && other.identity()) return false;
    if (isNumber() || isBoolean() || other.isNumber() || other.isBoolean()) {
        // True against "1" compares 1 with 1.
        return toNumber() == other.toNumber();
    }
    return toString() == other.toString();
}

bool Value::strictlyEquals(const Value& other) const {
    if (kind() != other.kind()) return false;
    if (identity()) return identity() == other.identity();
    if (isText()) return std::get<std::string>(data_) == std::get<std::string>(other.data_);
    // Booleans, numbers and dates remain, and are compared as numbers. Not-a-number therefore
    // differs from itself.
    return isNullish() || toNumber() == other.toNumber();
}

bool Value::deeplyEquals(const Value& other) const {
    // Contents that are shared are equal without a walk through them. For text, booleans and
    // objects this is also the final answer, as the default below shows.
    if (strictlyEquals(other)) return true;
    if (kind() != other.kind()) return false;
    switch (kind()) {
        // Unlike the strict comparison, two not-a-numbers are equal here, so data holding one can
        // equal its copy.
        case Kind::Number: return std::isnan(toNumber()) && std::isnan(other.toNumber());
        case Kind::List: return list() == other.list();
        case Kind::Map: return map() == other.map();
        case Kind::Bytes: return bytes() == other.bytes();
        default: return false;
    }
}

std::ostream& Value::print(std::ostream& out) const {
    if (isText()) return out << '"' << toString() << '"';
    if (isBytes()) return out << '<' << bytes().size() << " bytes>";
    if (!isList() && !isMap()) return out << toString();

    const char* separator = "";
    out << (isList() ? '[' : '{');
    // Both loops run, but one of them sees the blank, because a value is never a list and a map at
    // once. The exchange gives "" the first time and ", " from then on.
    for (const Value& item : list()) out << std::exchange(separator, ", ") << item;
    for (const auto& [key, item] : map()) out << std::exchange(separator, ", ") << key << ": " << item;
    return out << (isList() ? ']' : '}');
}

// The address of the shared contents, equal for copies of one value, or null for kinds that are
// compared by content.
const void* Value::identity() const {
    switch (kind()) {
        case Kind::List: return &list();
        case Kind::Map: return &map();
        case Kind::Bytes: return &bytes();
        case Kind::Object: return std::get<std::shared_ptr<Object>>(data_).get();
        default: return nullptr;
    }
}

// A repeated key keeps its first place and takes its last value.
Map::Map(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

const Value& Map::operator[](std::string_view key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? blank<Value>() : entries_[found->second].second;
}

bool Map::has(std::string_view key) const {
    return positions_.find(key) != positions_.end();
}

// `positions_` holds the index in `entries_` of each key, and both must change together. A new key
// gets the current size as its index, just before its entry is appended; a known key keeps its
// place.
void Map::set(std::string_view key, Value value) {
    const auto [found, isNew] = positions_.try_emplace(std::string(key), entries_.size());
    if (isNew) entries_.emplace_back(found->first, Value());
    entries_[found->second].second = std::move(value);
}

void Map::erase(std::string_view key) {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return;
    const std::size_t gap = found->second;
    positions_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(gap));
    // Entries behind the gap moved down by one. With a, b, c at 0, 1, 2, erasing b leaves c at 1.
    // The cost grows with the size of the map.
    for (auto& [name, position] : positions_) {
        if (position > gap) --position;
    }
}

void Map::clear() {
    entries_.clear();
    positions_.clear();
}

bool Map::operator==(const Map& other) const {
    return size() == other.size() && std::all_of(begin(), end(), [&](const Entry& entry) {
               // The test with `has` is needed because a missing key reads as undefined and would
               // equal a stored undefined. With equal sizes and unique keys, one direction is
               // enough.
               return other.has(entry.first) && other[entry.first] == entry.second;
           });
}

}  // namespace rt
