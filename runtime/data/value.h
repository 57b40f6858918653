#pragma once

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/data/bytes.h"
#include "runtime/data/object.h"

namespace rt {

class Map;
class Value;

/// Compilers disagree on what `List{aList}` means: write `List{Value(aList)}` to nest one.
using List = std::vector<Value>;

struct Date {
    double epochMilliseconds = 0;
};

/// Untyped data with the conversions of ECMA-262. Copies of a value share its list, map, bytes or object.
class Value {
public:
    enum class Kind { Undefined, Null, Boolean, Number, Text, List, Map, Bytes, Date, Object };

    Value() = default;
    Value(std::nullptr_t) : data_(nullptr) {}
    template <class T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
    Value(T flag) : data_(flag) {}
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Value(T number) : data_(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(const std::vector<std::string>& texts);
    Value(Map map);
    Value(Bytes bytes);
    Value(Date date) : data_(date) {}
    /// An empty pointer gives null.
    template <class T, std::enable_if_t<std::is_convertible_v<T*, Object*>, int> = 0>
    Value(std::shared_ptr<T> object) : data_(nullptr) {
        if (object) data_ = std::shared_ptr<Object>(std::move(object));
    }
    /// An empty optional gives null.
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value(nullptr)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isObject() const { return kind() == Kind::Object; }

    /// Null gives "null" and undefined "undefined"; see `textOr` for a fallback.
    std::string toString() const;
    double toNumber() const;
    /// ToInt32: truncates and wraps; not-a-number gives 0.
    int toInt() const;
    bool toBoolean() const;
    /// `toString`, or the fallback for null and undefined.
    std::string textOr(std::string_view fallback = {}) const;
    /// `toString`, or nothing for null and undefined.
    std::optional<std::string> optionalText() const;

    /// The contents; empty for a value of another kind.
    const List& list() const;
    const Map& map() const;
    const Bytes& bytes() const;
    /// The native object; empty when there is none or it is no `T`.
    template <class T>
    std::shared_ptr<T> as() const {
        const auto* object = std::get_if<std::shared_ptr<Object>>(&data_);
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

    /// Undefined when the entry is missing or the value is of another kind.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;
    bool has(std::string_view key) const;
    /// The number of entries of a list or map; 0 for anything else.
    std::size_t size() const;

    /// The shared contents, for changing. A value of another kind first becomes an empty list or map.
    List& editList();
    Map& editMap();
    void push(Value item);
    void set(std::string_view key, Value item);

    /// The `==` of ECMA-262: 1 equals "1", null equals undefined, lists and maps only themselves.
    bool looselyEquals(const Value& other) const;
    /// The `===` of ECMA-262.
    bool strictlyEquals(const Value& other) const;
    /// Same kind and same contents all the way down; the order of a map's keys does not count.
    friend bool operator==(const Value& left, const Value& right) { return left.deeplyEquals(right); }
    friend std::ostream& operator<<(std::ostream& out, const Value& value) { return value.print(out); }

private:
    bool deeplyEquals(const Value& other) const;
    std::ostream& print(std::ostream& out) const;
    const void* identity() const;

    // In the order of `Kind`.
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<List>,
                 std::shared_ptr<Map>, std::shared_ptr<const Bytes>, Date, std::shared_ptr<Object>>
        data_;
};

/// Values by text key, in the order in which the keys were first set.
class Map {
public:
    using Entry = std::pair<std::string, Value>;

    Map() = default;
    Map(std::initializer_list<Entry> entries);

    /// Undefined when the key is missing.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const Map& other) const;

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> positions_;
};

}  // namespace rt
