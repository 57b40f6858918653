/*
 * Formats log lines, filters them by type and class, and writes them to the browser's console and
 * the trace log. `ini` sets the name and both filters, and then the page's parameters may replace
 * the filters. `log` checks the filters before it builds any text.
 */
#include "api/utils/logger.h"

#include <algorithm>

#include "api/utils/fire_bug_console.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"
#include "runtime/platform/page.h"

namespace api {
namespace {

constexpr const char* INDENT_STEP = "---";
/// Also ends the dump of a value that contains itself.
constexpr std::size_t MAX_INDENT = 48;

// Entries match whole names: "trace|system" passes those two and nothing else, while an "all"
// entry passes any name. A filter without entries passes nothing.
bool passes(const std::vector<std::string>& filter, std::string_view name) {
    return std::any_of(filter.begin(), filter.end(), [name](const std::string& entry) {
        return entry == name || entry == Logger::TYPE_ALL;
    });
}

// Recurses into lists and maps with a growing indent: a list holding the text "a" becomes "array:"
// and, on the next line, "--- [0]=string:a".
std::string dump(const rt::Value& value, const std::string& indent) {
    if (value.isUndefined()) return {};
    if (value.isBoolean()) return "boolean:" + value.toString() + "\n";
    if (value.isNumber()) return "number:" + value.toString() + "\n";
    if (value.isText()) return "string:" + value.toString() + "\n";
    if (const auto xml = value.as<XmlValue>()) return "xml:" + xml->element.markup() + "\n";

    std::string text = value.isList() ? "array:\n" : "object:\n";
    const std::string inner = indent + INDENT_STEP;
    // Each level adds 3 characters, so the entries of the sixteenth nested container are indented
    // by 48, and a seventeenth gets its heading but no entries.
    if (inner.size() > MAX_INDENT) return text;
    for (std::size_t i = 0; i < value.list().size(); ++i)
        text += inner + " [" + std::to_string(i) + "]=" + dump(value[i], inner);
    for (const auto& [key, entry] : value.map()) text += inner + " '" + key + "'=" + dump(entry, inner);
    return text;
}

std::string dumpAll(const rt::List& values) {
    std::string text;
    for (const rt::Value& value : values) text += dump(value, "");
    return text;
}

}  // namespace

Logger GlobalTrace;

void Logger::ini(const rt::Stage* stage, std::optional<std::string> applicationName, std::string_view types,
                 std::string_view classes) {
    hasStage_ = stage != nullptr;
    applicationName_ = applicationName.value_or(std::string(DEFAULT_NAME));
    types_ = rt::split(types, "|");
    classes_ = rt::split(classes, "|");
    // Has to come last, since it overwrites the filters set just above.
    iniFromPageParams();
}

void Logger::iniFromPageParams() {
    if (!hasStage_) return;
    const rt::Map parameters = rt::host().page().parameters();
    if (const auto types = parameters["log_type"].optionalText()) types_ = rt::split(*types, "|");
    if (const auto classes = parameters["log_class"].optionalText()) classes_ = rt::split(*classes, "|");
}

void Logger::log(std::string_view type, std::string_view className, std::string_view message,
                 const rt::List& values) const {
    if (!passes(classes_, className) || !passes(types_, type)) return;
    const std::string line = "[" + applicationName_ + "] " + std::string(type) + ":" +
                             std::string(className) + " # " + std::string(message) + "\n";
    // The console gets the values as a list beside the line, while the trace log gets them dumped
    // as text.
    FireBugConsole::log({line, values});
    rt::trace(line + dumpAll(values));
}

void Logger::log_trace(const rt::List& values) {
    rt::trace(dumpAll(values));
}

}  // namespace api
