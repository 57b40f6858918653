#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/structure/structured_object.h"

namespace framework {

/// The start-up parameters: the typed children of the document `ini_params`.
class VerimondFrameworkIniParams final : public VerimondFrameworkAbstractStructuredObject {
public:
    using Text = std::optional<std::string>;

    explicit VerimondFrameworkIniParams(const rt::XmlElement& root);

    Text name() const { return text("name"); }
    Text portal() const { return text("portal"); }
    Text partner() const { return text("partner"); }
    Text version() const { return text("version"); }
    /// A JSON list in single quotes.
    Text languages() const { return text("languages"); }
    /// Full class names.
    Text config() const { return text("config"); }
    Text localization() const { return text("localization"); }
    Text main_class() const { return text("main_class"); }
    /// Prefixes joined by ";", under which debug mode looks for files.
    Text asset_path() const { return text("asset_path"); }

    /// Not-a-number when absent.
    double sound_volume() const { return number("sound_volume"); }
    double music_volume() const { return number("music_volume"); }
    double rotation() const { return number("rotation"); }
    double width() const { return number("width"); }
    double height() const { return number("height"); }

    bool debug() const { return getProperty("debug").strictlyEquals(true); }
    void setDebug(bool on) { setProperty("debug", on); }
    std::uint32_t frame_rate() const { return static_cast<std::uint32_t>(getProperty("frame_rate").toInt()); }
    void setFrameRate(std::uint32_t rate) { setProperty("frame_rate", rate); }

    /// Whether the facade's list holds more than one language.
    static bool multilanguage();

private:
    Text text(std::string_view key) const { return getProperty(key).optionalText(); }
    double number(std::string_view key) const { return getProperty(key).toNumber(); }
};

}  // namespace framework
