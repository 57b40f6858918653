#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/structure/structured_object.h"
#include "runtime/display/sprite.h"

namespace framework {

/// Resolves the texts of the configuration. It has no state.
class VerimondFrameworkTranslator {
public:
    static const VerimondFrameworkTranslator& instance();

    /// Series placeholders, then variable placeholders, then ranges.
    static std::string getStringWithValue(std::string_view text, const SeriesScope& scope);
    /// "{name}" becomes the value of the series, or of the variable, of that name; an unknown one stays.
    static std::string getStringWithSeries(std::string_view text, const SeriesScope& scope);
    static std::string getStringWithVariables(std::string_view text);
    /// "[1..4]" becomes "[1,2,3,4]".
    static std::string getStringWithSequence(std::string_view text);
    /// Reads "'index':[1,2], 'time':[20,30]". A malformed attribute is reported and holds no series.
    static std::vector<std::shared_ptr<const VerimondFrameworkSeriesStructure>> getSerries(
        std::string_view attribute);

    static std::string replace(std::string_view text, std::string_view search, std::string_view replacement);
    /// Without its spaces.
    static std::string getEmptyText(std::string_view text) { return replace(text, " ", ""); }
    /// Follows a dotted path of child names; null when a step fails.
    static std::shared_ptr<rt::DisplayObject> getDisplayObjectByInstanceName(const rt::Sprite& container,
                                                                             std::string_view path);

private:
    VerimondFrameworkTranslator() = default;
};

using Translator = VerimondFrameworkTranslator;

/// JSON in which single quotes may stand for double ones. Throws `rt::Error`.
rt::Value parseQuotedJson(std::string_view text);
/// The number, when it writes back as exactly this text: "5" does, "05" and "5.0" do not.
std::optional<double> canonicalNumber(std::string_view text);

}  // namespace framework
