/*
 * Holds the game's details as one map that is filled by position and checked against a table of
 * keys and types.
 */
#include "api/game_info.h"

namespace api {
namespace {

struct Field {
    std::string_view key;
    bool (rt::Value::*fits)() const;
};

constexpr Field FIELDS[] = {
    {"site_name", &rt::Value::isText},
    {"partner_name", &rt::Value::isText},
    {"game_name", &rt::Value::isText},
    {"game_multilanguage", &rt::Value::isBoolean},
    {"game_languages", &rt::Value::isList},
    {"game_language", &rt::Value::isText},
    {"api_version", &rt::Value::isText},
    {"capabilities", &rt::Value::isText},
    {"url", &rt::Value::isText},
};

}  // namespace

void VerimondApiGameInfo::ini(const rt::List& values) {
    rt::Map object;
    for (const Field& field : FIELDS) {
        // The keys are distinct, so the map's size is the index of the current field. A list of
        // two texts fills site_name and partner_name and leaves the other seven null.
        const std::size_t position = object.size();
        const bool fits = position < values.size() && (values[position].*field.fits)();
        object.set(field.key, fits ? values[position] : rt::Value(nullptr));
    }
    object_ = std::move(object);
}

// Puts the values into the order of FIELDS, so that ini applies the same type checks.
void VerimondApiGameInfo::fromObject(const rt::Value& object) {
    rt::List values;
    for (const Field& field : FIELDS) values.push_back(object[field.key]);
    ini(values);
}

std::vector<std::string> VerimondApiGameInfo::languages() const {
    std::vector<std::string> codes;
    for (const rt::Value& code : object_["game_languages"].list()) codes.push_back(code.toString());
    return codes;
}

}  // namespace api
