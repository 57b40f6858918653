#pragma once

#include <map>
#include <vector>

#include "runtime/platform/page.h"

namespace host {

class ScriptedPage final : public rt::Page {
public:
    using Function = std::function<rt::Value(const rt::List& arguments)>;

    struct Call {
        std::string function;
        rt::List arguments;
    };

    bool available() const override { return !url.empty(); }
    rt::Map parameters() const override { return passedParameters; }
    std::optional<rt::Value> call(const std::string& function, const rt::List& arguments) override;
    void addCallback(const std::string& name, std::function<void(const rt::List&)> callback) override;
    void allowDomain(const std::string& domain) override { allowedDomains.push_back(domain); }

    /// The page's side. False when the callback was not offered or the page's domain is not allowed.
    bool invoke(const std::string& callback, const rt::List& arguments = {});
    /// The arguments of each call of that function.
    std::vector<rt::List> callsOf(std::string_view function) const;

    /// The page's own address; empty when there is no page.
    std::string url;
    rt::Map passedParameters;
    /// By dotted name.
    std::map<std::string, Function> functions;
    /// Also those of functions that the page lacks.
    std::vector<Call> calls;
    std::vector<std::string> allowedDomains;

private:
    std::map<std::string, std::function<void(const rt::List&)>> callbacks_;
};

}  // namespace host
