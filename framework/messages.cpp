/*
 * Builds the framework's messages from numbered templates and sends them over the event bus. A
 * report picks the template for its code, fills in the arguments, and dispatches the finished text
 * under the event type for its severity. The three public report functions differ in that type
 * alone, so listeners tell errors, warnings and notes apart by the event they subscribe to. A
 * message reported before the core is registered reaches nobody, because the bus is the core.
 */
#include "framework/messages.h"

#include "framework/framework.h"

namespace framework {
namespace {

// The number in braces is the position of the argument, so callers must pass arguments in the
// order that the template expects. One argument may appear several times.
std::string_view templateOf(Message code) {
    switch (code) {
        case Message::Verbatim: return "{0}";
        case Message::ResourceLoaded: return "Resource was loaded successfully '{0}'";
        // This template uses {0} and {2} but not {1}: the runtime error has to be passed third,
        // and the second argument does not show.
        case Message::ResourceClassFailed:
            return "Error Loading Class '{0}'. \n 1. Check Class Name for Asset '{0}' in Config. \n 2. "
                   "Inclide '{0}' in Game Class. \n 3. Check Runtime Error: {2}";
        case Message::ConfigNotLoaded: return "IO Error loading Config";
        case Message::GameClassFailed:
            return "Error Create Customize Game Class '{0}'. \n 1. Check right name in Ini Params XML \n 2. "
                   "Check Runtime Error:{1}";
        case Message::AssetMissing:
            return "Error get Asset Class by getClassByName '{0}'.\n 1. Check asset in '{1} \n 2. Check "
                   "Runtime Error: {2}";
        case Message::IniParamsUnreadable:
            return "Error Ininialize Config. Check path in your Customize External Preloader. \n 1. Check "
                   "Runtime Error:{0}";
        case Message::ResourceNotLoaded: return "Resource was not loaded successfully '{0}'";
        case Message::GateMissing:
            return "Gate was not founded '{0}' in screen '{1}'.\n 1. Check <gates> in Config \n 2. Declare "
                   "right name of gate in screen '{1}'";
        case Message::ScreenUnnamed:
            return "Screen don't have name.\n 1. Check SCREENS in Config \n 2. Declare name of screen";
        case Message::ScreenMissing: return "Screen didn't found. Check screen name: '{0}' in Config";
        case Message::ScreenRunning: return "Running Screen: '{0}'";
        case Message::NoScreenStructure: return "Screen Structure is NULL";
        case Message::NoGateStructure: return "Gate Structure is NULL";
        case Message::GateAlreadyRunning: return "Gate have already runed for screen: '{0}', gate: '{1}'";
        case Message::BadFormat: return "Error format of : '{0}'. Check right format";
        case Message::ModelClassFailed:
            return "Can't find model Class'{0}' for screen '{1}'. \n 1. Check right name of class. \n 2 "
                   "Model Class must extends by 'VerimondFrameworkScreenModel'. \n 3. Check Runtime "
                   "Error:{2}";
        case Message::InstanceMissing:
            return "Can't find DisplayObject by instance name '{0}'. \n 1. Check right instanse name of "
                   "class in SVG. \n 2. Check right instanse name in Config for this button in screen '{1}'";
        // The braces of the sample format are literal. They survive because `getMessage` takes
        // only a brace, one character and a closing brace for a placeholder.
        case Message::BadTween:
            return "Error Screen Command TWEENER. '{0}'. Check right format look like: {'alpha':100, "
                   "'time':0.5}";
        case Message::CommandFailed:
            return "Error Screen Command {0}. \n 1. Check params for action. \n 2. Check Runtime Error:{1}";
        case Message::BadCommandParams:
            return "Error PARAMS for Screen Command {0}. \n 1. Check params for action. \n 2. Check Runtime "
                   "Error:{1}";
        case Message::MediaMissing:
            return "Error Play Media(Sound or Music) by Name: {0}. Check Instance Class Name in depositary.";
        case Message::CommandUnknown: return "Command: '{0}' was not find.";
    }
    // Reached only by a code outside the cases above. With no default case, a compiler can warn
    // when a new enumerator has no template.
    return "oops...";
}

void report(std::string_view type, Message code, MessageArguments arguments) {
    // The text is complete before it is dispatched, so listeners do not depend on the lifetime of
    // the arguments. It travels as a list of one, as events of the bus require.
    VerimondFramework::dispatchEvent(type, {VerimondFrameworkMessages::getMessage(code, arguments)});
}

}  // namespace

std::string VerimondFrameworkMessages::getMessage(Message code, MessageArguments arguments) {
    // In one pass, since an argument may itself hold braces.
    std::string message;
    // `rest` is a view of what is left of the template, shortened from the front on each turn, so
    // the loop ends when the template is used up. ScreenRunning with "menu" gives "Running Screen:
    // 'menu'".
    for (std::string_view rest = templateOf(code); !rest.empty();) {
        if (rest.size() >= 3 && rest[0] == '{' && rest[2] == '}') {
            // A character below '0' wraps to a huge position and fails the range test like any
            // other missing argument. The placeholder is then dropped and nothing takes its place.
            // Positions have a single digit, which limits a template to ten arguments.
            const auto position = static_cast<std::size_t>(rest[1] - '0');
            if (position < arguments.size()) message += arguments.begin()[position];
            rest.remove_prefix(3);
        } else {
            message += rest.front();
            rest.remove_prefix(1);
        }
    }
    return message;
}

void reportError(Message code, MessageArguments arguments) {
    report(VerimondFrameworkEvent::FRAMEWORK_ERROR_MESSAGE, code, arguments);
}

void reportWarning(Message code, MessageArguments arguments) {
    report(VerimondFrameworkEvent::FRAMEWORK_WARNING_MESSAGE, code, arguments);
}

void reportInfo(Message code, MessageArguments arguments) {
    report(VerimondFrameworkEvent::FRAMEWORK_INFO_MESSAGE, code, arguments);
}

}  // namespace framework
