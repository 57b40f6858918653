/*
 * Reads an action's parameters for the commands, by position and on demand, and words their
 * warnings. The readers build on `given`, which alone tells a missing parameter from an empty one.
 */
#include "framework/core/model/commands/command.h"

#include <cmath>

#include "framework/messages.h"
#include "runtime/data/number_text.h"
#include "runtime/data/text.h"

namespace framework {

std::optional<std::string> Call::given(std::size_t position) const {
    const auto* param = action.params().getParamByIndex(position);
    return param ? std::optional(param->param()) : std::nullopt;
}

std::optional<std::string> Call::filled(std::size_t position) const {
    const auto param = given(position);
    return param && param->empty() ? std::nullopt : param;
}

// A missing parameter arrives as "undefined", which is no number, so it takes the same way to the
// fallback as "abc" does.
double Call::number(std::size_t position, double fallback) const {
    const double value = rt::textToNumber(text(position));
    return std::isnan(value) ? fallback : value;
}

std::vector<VerimondFrameworkScreenCommands::Child> Call::children() const {
    const auto list = filled(0);
    // Without a view or a list there is nothing to look up, and the calling command simply has no
    // children to work on.
    if (!list || !view) return {};
    return VerimondFrameworkScreenCommands::getChildsByString(*view, *list);
}

std::string Call::title() const {
    return rt::toUpper(action.name());
}

void Call::warn(std::string_view failure) const {
    reportWarning(Message::CommandFailed, {title(), failure});
}

void Call::warnOfParams(std::string_view failure) const {
    reportWarning(Message::BadCommandParams, {title(), failure});
}

}  // namespace framework
