/*
 * Turns JSON text into Value trees and back. Reading hands the library's parse events to a
 * builder, which keeps a stack of the containers still open and attaches each new value to the
 * innermost one. Writing walks a Value recursively and joins the texts of its parts. Both
 * directions check their nesting with checkDepth, and that limit is also what ends the walk over a
 * value that contains itself.
 */
#include "runtime/data/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/data/nesting.h"
#include "runtime/data/text.h"

namespace rt {

namespace {

using Json = nlohmann::json;

/// Builds the value straight from the parser's events, which keeps the order of keys and bounds the depth.
class ValueBuilder : public Json::json_sax_t {
public:
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Map()); }
    bool start_array(std::size_t) override { return open(List()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // One string serves all levels, because add() uses the name of a nested container before the
    // events inside it bring names of their own.
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }

    // Throws instead of returning false, so that the position reaches the caller.
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw Error("malformed JSON at byte " + std::to_string(position));
    }

private:
    bool add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isList()) {
            open_.back().push(std::move(value));
        } else {
            open_.back().set(key_, std::move(value));
        }
        return true;
    }

    // The container joins its parent before it is filled, so it and the copy on the stack must
    // share their contents; with deep copies the result would stay empty. With 100 containers open
    // one more is accepted, and the next is refused.
    bool open(const Value& container) {
        checkDepth(open_.size());
        add(container);
        open_.push_back(container);
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    List open_;
    std::string key_;
};

// dump() throws on malformed UTF-8, so the text is repaired first.
std::string quote(std::string_view text) {
    return Json(toValidUtf8(text)).dump();
}

std::string write(const Value& value, std::size_t depth) {
    checkDepth(depth);
    std::vector<std::string> items;
    switch (value.kind()) {
        case Value::Kind::Boolean: return value.toString();
        case Value::Kind::Number:
        case Value::Kind::Date: return std::isfinite(value.toNumber()) ? value.toString() : "null";
        case Value::Kind::Text: return quote(value.toString());
        case Value::Kind::List:
            for (const Value& item : value.list()) items.push_back(write(item, depth + 1));
            return '[' + join(items, ",") + ']';
        case Value::Kind::Map:
            for (const auto& [key, item] : value.map()) {
                if (!item.isUndefined()) items.push_back(quote(key) + ':' + write(item, depth + 1));
            }
            return '{' + join(items, ",") + '}';
        default: return "null";
    }
}

}  // namespace

Value parseJson(std::string_view text) {
    ValueBuilder builder;
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos || !Json::sax_parse(text.begin(), text.end(), &builder)) {
        throw Error("malformed JSON");
    }
    return builder.result;
}

std::string toJson(const Value& value) {
    return write(value, 0);
}

}  // namespace rt
