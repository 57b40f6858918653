/*
 * Builds argument lists for the page's console and passes them through `send`, the one place that
 * checks the switch and the presence of a page.
 */
#include "api/utils/fire_bug_console.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "runtime/platform/host.h"
#include "runtime/platform/page.h"

namespace api {

bool FireBugConsole::enabled = true;

void FireBugConsole::count(std::optional<std::string_view> label) {
    send("count", label ? rt::List{*label} : rt::List{});
}

void FireBugConsole::dumpAvailableFonts() {
    for (const char* line :
         {"--- < Available Fonts > ---", "Comfortaa", "DejaVu Sans", "--- </Available Fonts > ---"})
        debug({line});
}

std::string FireBugConsole::describeObject(const rt::Object& object) {
    const char* mangled = typeid(object).name();
    // The demangler allocates the name with malloc, hence std::free; when it fails the pointer is
    // null and the raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void FireBugConsole::logDescribe(const rt::Object& object, rt::List values) {
    values.insert(values.begin(), describeObject(object));
    log(values);
}

// The method becomes a path such as "console.warn", and the whole list travels as one argument:
// {"a", 1} arrives as a single list of two.
void FireBugConsole::send(std::string_view method, const rt::List& values) {
    rt::Page& page = rt::host().page();
    if (enabled && page.available())
        page.call("console." + std::string(method), rt::List(1, rt::Value(values)));
}

}  // namespace api
