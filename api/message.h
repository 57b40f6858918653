#pragma once

#include <string>
#include <string_view>

#include "runtime/data/value.h"

namespace api {

/// The numbers of the errors, which are also the ids of their phrases.
struct ErrorId {
    static constexpr int NONE = -1;
    static constexpr int UNDEFINED = 0;
    static constexpr int NO_STAGE = 1;
    static constexpr int NOT_INITIALISED = 2;
    static constexpr int FORM_ALREADY_OPEN = 3;
    static constexpr int ENGINE_NOT_LOADED = 4;
    static constexpr int NOT_SUPPORTED = 5;
    static constexpr int BAD_ARGUMENTS = 6;
    static constexpr int IMAGE_NOT_SAVED = 7;
};

class VerimondApiMessage {
public:
    explicit VerimondApiMessage(std::string_view event, rt::Value value = nullptr,
                                int errorId = ErrorId::NONE);

    const std::string& event() const { return event_; }
    const rt::Value& value() const { return value_; }
    int error_id() const { return errorId_; }
    int error() const { return errorId_; }
    /// The error's text, in the language that was current when the message was built.
    const std::string& message() const { return message_; }
    std::string toString() const;

private:
    std::string event_;
    rt::Value value_;
    int errorId_;
    std::string message_;
};

}  // namespace api
