/*
 * Resolves the placeholders and ranges in configuration texts, and reads the series declared in
 * them. A text passes through series values, then variable values, then range expansion; since
 * each stage works on the result of the one before, a placeholder may supply the end of a range.
 * The series come from the caller's scope, the variables from the framework's registry. Child
 * lookup by dotted path is separate from this chain.
 */
#include "framework/core/structure/translator.h"

#include <cmath>

#include "framework/core/model/variables/variable_store.h"
#include "framework/framework.h"
#include "framework/messages.h"
#include "runtime/data/error.h"
#include "runtime/data/json.h"
#include "runtime/data/number_text.h"
#include "runtime/data/text.h"

namespace framework {
namespace {

/// A longer range is a slip of the pen, and would stall the boot.
constexpr double MAX_RANGE_SPAN = 10'000;

std::string without(std::string text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text = rt::replaceAll(text, part, "");
    return text;
}

/// What both ends of a range have in front of their numbers, such as "'a" for 'a1'..'a4'.
std::string commonPrefix(const std::string& left, const std::string& right) {
    // The signs of -3..-1 belong to the numbers.
    if (canonicalNumber(left) && canonicalNumber(right)) return {};
    // Stops at the first digit as well as at the first difference: 'a10'..'a12' shares "'a", not
    // "'a1", which would leave 0 and 2 as the numbers.
    std::size_t length = 0;
    while (length < left.size() && length < right.size() && left[length] == right[length] &&
           (left[length] < '0' || left[length] > '9'))
        ++length;
    return left.substr(0, length);
}

/// The items strictly between two ends, each followed by a comma.
std::string itemsBetween(const std::string& left, const std::string& right) {
    const std::string prefix = commonPrefix(left, right);
    // The prefix is removed first because it may hold a quote itself and would no longer match
    // without it. A padded end such as 'a01' leaves 01, which is not canonical, so no items are
    // made.
    const auto from = canonicalNumber(without(left, {prefix, "'"}));
    const auto to = canonicalNumber(without(right, {prefix, "'"}));
    if (!from || !to) return {};
    const double span = std::abs(*to - *from);
    // Negated so that a NaN span is refused as well.
    if (!(span <= MAX_RANGE_SPAN)) return {};

    std::string items;
    // Ends 4 and 1 have a span of 3 and give "3,2,"; equal or adjacent ends give nothing.
    for (int i = 1; i < span; ++i) {
        // The prefix starts with the quote that also closes the item.
        items += prefix + rt::numberToText(*from > *to ? *from - i : *from + i) + prefix.substr(0, 1) + ",";
    }
    return items;
}

std::string expandRanges(const std::string& text) {
    const std::vector<std::string> parts = rt::split(text, "..");
    std::string expanded;
    // A middle part ends one range and starts the next: "[1..3,7..9]" splits into "[1", "3,7" and
    // "9]" and becomes "[1,2,3,7,8,9]". When no items come back, the dots simply turn into a
    // comma, so "[a..b]" becomes "[a,b]".
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string left = without(rt::split(parts[i], ",").back(), {"[", "]"});
        const std::string right = without(rt::split(parts[i + 1], ",").front(), {"[", "]"});
        expanded += parts[i] + "," + itemsBetween(left, right);
    }
    return expanded + parts.back();
}

}  // namespace

const Translator& Translator::instance() {
    static const Translator translator;
    return translator;
}

std::string Translator::getStringWithValue(std::string_view text, const SeriesScope& scope) {
    return getStringWithSequence(getStringWithVariables(getStringWithSeries(text, scope)));
}

std::string Translator::getStringWithSeries(std::string_view text, const SeriesScope& scope) {
    std::string resolved(text);
    for (const auto& [series, index] : scope) {
        const std::string placeholder = "{" + series->name() + "}";
        if (!rt::contains(resolved, placeholder)) continue;
        // Series may differ in length; an index past the end yields a default value instead of an
        // out-of-bounds read.
        const rt::Value value = index < series->values().size() ? series->values()[index] : rt::Value();
        const std::string json = rt::toJson(value);
        // A list keeps its JSON quotes so that it can still be parsed; other values lose them, so
        // the text red goes in bare.
        resolved = replace(resolved, placeholder, value.isList() ? json : replace(json, "\"", ""));
    }
    return resolved;
}

std::string Translator::getStringWithVariables(std::string_view text) {
    std::string resolved(text);
    const VerimondFrameworkVariables* variables = VerimondFramework::variables();
    // Without a registered store the text is returned unchanged. Variables are tried in index
    // order, so a placeholder brought in by a value is resolved only by a variable with a later
    // index.
    for (std::size_t i = 0; variables && i < variables->length() && rt::contains(resolved, "{"); ++i) {
        VerimondFrameworkVariable& variable = *variables->getVariableByIndex(i);
        const std::string placeholder = "{" + variable.name() + "}";
        if (rt::contains(resolved, placeholder))
            resolved = replace(resolved, placeholder, variable.toString());
    }
    return resolved;
}

std::string Translator::getStringWithSequence(std::string_view text) {
    if (!rt::contains(text, "..")) return std::string(text);
    std::vector<std::string> pieces = rt::split(text, ":");
    // What stands before the first colon is a key.
    for (std::size_t i = pieces.size() > 1 ? 1 : 0; i < pieces.size(); ++i)
        pieces[i] = expandRanges(pieces[i]);
    return rt::join(pieces, ":");
}

std::vector<std::shared_ptr<const VerimondFrameworkSeriesStructure>> Translator::getSerries(
    std::string_view attribute) {
    if (attribute.empty()) return {};
    rt::Value object;
    try {
        // The attribute is the inside of an object, hence the added braces. If parsing throws,
        // `object` keeps its default value.
        object = parseQuotedJson("{" + std::string(attribute) + "}");
    } catch (const rt::Error&) {
        reportWarning(Message::BadFormat, {attribute});
    }
    std::vector<std::shared_ptr<const VerimondFrameworkSeriesStructure>> series;
    for (const auto& [name, values] : object.map())
        series.push_back(std::make_shared<VerimondFrameworkSeriesStructure>(name, values.list()));
    return series;
}

std::string Translator::replace(std::string_view text, std::string_view search,
                                std::string_view replacement) {
    return rt::replaceAll(text, search, replacement);
}

std::shared_ptr<rt::DisplayObject> Translator::getDisplayObjectByInstanceName(const rt::Sprite& container,
                                                                              std::string_view path) {
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos) return container.getChildByName(path);
    // The search continues inside this child, so it must be a sprite; the last name on the path
    // may be any display object.
    const auto inner = container.getChildByName<rt::Sprite>(path.substr(0, dot));
    return inner ? getDisplayObjectByInstanceName(*inner, path.substr(dot + 1)) : nullptr;
}

rt::Value parseQuotedJson(std::string_view text) {
    // An apostrophe inside a value is turned too, so values have to do without them.
    return rt::parseJson(rt::replaceAll(text, "'", "\""));
}

std::optional<double> canonicalNumber(std::string_view text) {
    const double number = rt::textToNumber(text);
    return !std::isnan(number) && rt::numberToText(number) == text ? std::optional(number) : std::nullopt;
}

}  // namespace framework
