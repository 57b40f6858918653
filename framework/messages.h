#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace framework {

/// The codes of the catalogue.
enum class Message {
    Verbatim = -1,
    ResourceLoaded = 0,
    ResourceClassFailed = 1,
    ConfigNotLoaded = 2,
    GameClassFailed = 3,
    AssetMissing = 4,
    IniParamsUnreadable = 5,
    ResourceNotLoaded = 6,
    GateMissing = 7,
    ScreenUnnamed = 8,
    ScreenMissing = 9,
    ScreenRunning = 10,
    NoScreenStructure = 11,
    NoGateStructure = 12,
    GateAlreadyRunning = 13,
    BadFormat = 14,
    ModelClassFailed = 15,
    InstanceMissing = 16,
    BadTween = 17,
    CommandFailed = 19,
    BadCommandParams = 20,
    MediaMissing = 21,
    CommandUnknown = 22,
};

using MessageArguments = std::initializer_list<std::string_view>;

struct VerimondFrameworkMessages {
    /// "oops..." for a code that the catalogue lacks.
    static std::string getMessage(Message code, MessageArguments arguments = {});
};

/// Each raises a message of the catalogue on the bus. `Message::Verbatim` carries a text of the caller's own.
void reportError(Message code, MessageArguments arguments = {});
void reportWarning(Message code, MessageArguments arguments = {});
void reportInfo(Message code, MessageArguments arguments = {});

}  // namespace framework
