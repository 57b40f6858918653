#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/data/value.h"
#include "runtime/data/xml.h"

namespace rt {
class Stage;
}

namespace api {

/// Lets an XML element be among the values of a log line.
struct XmlValue : rt::Object {
    explicit XmlValue(rt::XmlElement element) : element(std::move(element)) {}

    rt::XmlElement element;
};

/// Writes the lines that pass its filters to the trace log and to the browser's console. Each layer keeps one
/// under a name of its own.
class Logger {
public:
    static constexpr std::string_view TYPE_ALL = "all";
    static constexpr std::string_view TYPE_TRACE = "trace";
    static constexpr std::string_view TYPE_MESSAGE = "message";
    static constexpr std::string_view TYPE_EXCEPTION = "exception";
    static constexpr std::string_view TYPE_SYSTEM = "system";
    static constexpr std::string_view CLASS_ALL = "all";

    /// The filters are lists joined by "|". With a display root, those of the hosting page take precedence.
    void ini(const rt::Stage* stage = nullptr, std::optional<std::string> applicationName = std::nullopt,
             std::string_view types = TYPE_ALL, std::string_view classes = CLASS_ALL);
    void iniFromPageParams();

    void log(std::string_view type, std::string_view className, std::string_view message = {},
             const rt::List& values = {}) const;
    /// To the trace log alone, unfiltered.
    static void log_trace(const rt::List& values);

private:
    static constexpr std::string_view DEFAULT_NAME = "GlobalTrace";

    bool hasStage_ = false;
    std::string applicationName_{DEFAULT_NAME};
    std::vector<std::string> types_{std::string(TYPE_ALL)};
    std::vector<std::string> classes_{std::string(CLASS_ALL)};
};

/// The facade's logger.
extern Logger GlobalTrace;

}  // namespace api
