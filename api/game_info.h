#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/data/object.h"
#include "runtime/data/value.h"

namespace api {

/// What the engine learns about the game, as the last argument of the start command. A value of the wrong
/// type is held as null, which the getters read as empty or false.
class VerimondApiGameInfo : public rt::Object {
public:
    /// Site name, partner name, game name, multilanguage flag, languages, language, version, capabilities,
    /// url.
    void ini(const rt::List& values);
    void fromObject(const rt::Value& object);
    /// The map itself, not a copy.
    const rt::Value& toObject() const { return object_; }
    const rt::Value& object() const { return object_; }

    std::string site_name() const { return object_["site_name"].textOr(); }
    std::string partner_name() const { return object_["partner_name"].textOr(); }
    std::string game_name() const { return object_["game_name"].textOr(); }
    bool multilanguage() const { return object_["game_multilanguage"].toBoolean(); }
    std::vector<std::string> languages() const;
    std::string language() const { return object_["game_language"].textOr(); }
    void setLanguage(std::string_view code) { object_.set("game_language", code); }
    std::string version() const { return object_["api_version"].textOr(); }
    std::string capabilities() const { return object_["capabilities"].textOr(); }
    std::string url() const { return object_["url"].textOr(); }

private:
    rt::Value object_ = rt::Map();
};

}  // namespace api
