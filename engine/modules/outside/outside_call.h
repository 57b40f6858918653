#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/error.h"
#include "runtime/platform/host.h"
#include "runtime/platform/page.h"

namespace engine {

/// The boundary to code that is not ours, whose failures must not stop the game. False after one.
inline bool callOutside(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        // Its text is not logged: it might quote the game's keys.
        rt::trace("An outside interface is missing or has failed.");
        return false;
    }
}

/// Within `callOutside`, makes a missing interface one more failure.
template <class Interface>
Interface& required(const std::shared_ptr<Interface>& loaded) {
    if (!loaded) throw rt::Error("not loaded");
    return *loaded;
}

inline void allowScripting(const std::vector<std::string>& hosts) {
    if (rt::installed()) return;
    for (const std::string& host : hosts) rt::host().page().allowDomain(host);
}

}  // namespace engine
