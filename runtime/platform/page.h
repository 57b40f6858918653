#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/data/value.h"

namespace rt {

/// The web page around the program. These defaults are an installed program's: there is none.
class Page {
public:
    virtual ~Page() = default;

    virtual bool available() const { return false; }
    /// Texts by name.
    virtual Map parameters() const { return {}; }
    /// Calls the page's function of that dotted name. Nothing when it is missing or fails.
    virtual std::optional<Value> call(const std::string& /*function*/, const List& /*arguments*/) {
        return std::nullopt;
    }
    /// Offers a function to the page, which gets it only if its own domain has been allowed.
    virtual void addCallback(const std::string& /*name*/, std::function<void(const List&)> /*callback*/) {}
    virtual void allowDomain(const std::string& /*domain*/) {}
};

}  // namespace rt
