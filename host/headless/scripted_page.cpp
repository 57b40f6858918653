/*
 * Plays the part of a web page in memory: calls from the program are recorded and answered from a
 * table of functions, and the callbacks it offers are kept for `invoke` to run from the page's
 * side.
 */
#include "host/headless/scripted_page.h"

#include "runtime/data/web_address.h"

namespace host {

std::optional<rt::Value> ScriptedPage::call(const std::string& function, const rt::List& arguments) {
    if (!available()) return std::nullopt;
    calls.push_back({function, arguments});
    const auto found = functions.find(function);
    if (found == functions.end()) return std::nullopt;
    return found->second(arguments);
}

void ScriptedPage::addCallback(const std::string& name, std::function<void(const rt::List&)> callback) {
    callbacks_[name] = std::move(callback);
}

bool ScriptedPage::invoke(const std::string& callback, const rt::List& arguments) {
    const auto found = callbacks_.find(callback);
    // The address and the allowed domains are checked on every call, so a callback may be offered
    // before `allowDomain`.
    if (found == callbacks_.end() || !rt::hasListedHost(url, allowedDomains)) return false;
    found->second(arguments);
    return true;
}

std::vector<rt::List> ScriptedPage::callsOf(std::string_view function) const {
    std::vector<rt::List> found;
    for (const Call& made : calls) {
        if (made.function == function) found.push_back(made.arguments);
    }
    return found;
}

}  // namespace host
