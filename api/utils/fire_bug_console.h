/*
 * Offers the browser console's methods as static calls. Each wrapper hands `send` the name of the
 * page's method and a list of arguments, so callers need no object, and the only shared state is
 * the `enabled` switch.
 */
#pragma once

#include <optional>
#include <string>

#include "runtime/data/value.h"
#include "runtime/data/xml.h"

namespace api {

/// The hosting browser's console. Without a page every call does nothing.
class FireBugConsole {
public:
    // One switch for the whole program, on at the start. Turning it off silences the wrappers,
    // while `describeObject` still works.
    static bool enabled;

    static void enable() { enabled = true; }
    static void disable() { enabled = false; }

    static void log(const rt::List& values) { send("log", values); }
    static void debug(const rt::List& values) { send("debug", values); }
    static void warn(const rt::List& values) { send("warn", values); }
    static void info(const rt::List& values) { send("info", values); }
    static void error(const rt::List& values) { send("error", values); }
    /// The page's "console.assert": plain `assert` is the language's own macro.
    static void assertThat(const rt::List& values) { send("assert", values); }
    // The list has exactly one entry, the object, even when that object is itself a list.
    static void dir(const rt::Value& object) { send("dir", rt::List(1, object)); }
    static void dirxml(const rt::XmlElement& document) { send("dirxml", {document.markup()}); }
    static void traceStack() { send("trace", {}); }
    static void group(const rt::List& values) { send("group", values); }
    static void groupEnd() { send("groupEnd", {}); }
    static void time(std::string_view label) { send("time", {label}); }
    static void timeEnd(std::string_view label) { send("timeEnd", {label}); }
    static void profile(std::string_view label) { send("profile", {label}); }
    static void profileEnd() { send("profileEnd", {}); }
    static void count(std::optional<std::string_view> label = std::nullopt);

    static void dumpAvailableFonts();
    /// The qualified name of the object's class.
    static std::string describeObject(const rt::Object& object);
    // Takes the list by value, because the class name is inserted at its front before it is
    // logged.
    static void logDescribe(const rt::Object& object, rt::List values = {});

private:
    static void send(std::string_view method, const rt::List& values);
};

}  // namespace api
