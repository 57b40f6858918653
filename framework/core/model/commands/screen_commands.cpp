/*
 * Runs the actions of a list in order, trying the framework's own commands first and the game's
 * command class second. Failures become warnings, so one bad action doesn't stop those after it;
 * only nesting that runs too deep ends a list early. Commands that work on parts of the view also
 * find them through here, by a list of paths.
 */
#include "framework/core/model/commands/screen_commands.h"

#include "framework/core/model/commands/abstract_screen_commands.h"
#include "framework/core/model/commands/command.h"
#include "framework/core/structure/translator.h"
#include "framework/messages.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/text.h"

namespace framework {
namespace {

/// Lists set one another off through variables and screens; this deep, they are going round in a circle.
constexpr int MAX_NESTING = 16;

// The words an action may use, matched exactly and with regard to case. A word listed here never
// reaches the game's commands, so a new entry hides a game command of the same name.
constexpr std::pair<std::string_view, void (*)(const Call&)> COMMANDS[] = {
    {"go_to_screen", commands::goToScreen},
    {"call_function", commands::callFunction},
    {"set_variable", commands::setVariable},
    {"play_movie", commands::playMovie},
    {"stop_movie", commands::stopMovie},
    {"tweener", commands::tweener},
    {"play_sound", commands::playSound},
    {"stop_sound", commands::stopSound},
    {"stop_all_sounds", commands::stopAllSounds},
    {"play_music", commands::playMusic},
    {"stop_music", commands::stopMusic},
    {"stop_all_musics", commands::stopAllMusics},
    {"send_image_gallery", commands::sendImageGallery},
    {"print_image", commands::printImage},
    {"save_image", commands::saveImage},
    {"send_set", commands::sendSet},
    {"navigate_to", commands::navigateTo},
    {"unlock_medal", commands::unlockMedal},
    {"send_score", commands::sendScore},
};

/// False when the word is none of the framework's.
bool runOwnCommand(const Call& call) {
    const std::string word = call.action.name();
    for (const auto& [name, command] : COMMANDS) {
        if (name != word) continue;
        try {
            command(call);
        } catch (const std::exception& failure) {
            // A failed command still counts as found, so the game isn't asked to handle the same
            // word again.
            call.warn(failure.what());
        }
        return true;
    }
    return false;
}

// The class is named by the screen and made anew for each action, so a command object can't carry
// state from one action to the next. An exception gives false, so the caller adds the warning for
// an unknown command to the one reported here.
bool runGameCommand(const Call& call, const VerimondFrameworkScreenStructure* screen) {
    const std::string word = call.action.name();
    try {
        const auto commands =
            rt::createClass<VerimondFrameworkAbstractScreenCommands>(screen ? screen->commands() : "");
        return commands->externalAction(word, call.action, call.model, call.view, screen);
    } catch (const std::exception& failure) {
        reportWarning(Message::CommandFailed, {word, failure.what()});
        return false;
    }
}

}  // namespace

const VerimondFrameworkScreenCommands& VerimondFrameworkScreenCommands::instance() {
    static const VerimondFrameworkScreenCommands interpreter;
    return interpreter;
}

void VerimondFrameworkScreenCommands::executeActions(const ActionList& actions,
                                                     VerimondFrameworkAbstractScreenModel* model,
                                                     rt::Sprite* view,
                                                     const VerimondFrameworkScreenStructure* screen) {
    // Shared by all calls, it counts the actions under way inside one another, not the length of a
    // list: a hundred actions in a row never pass 1, while a list started from within a command
    // begins one deeper. With sixteen under way, the next list stops at its first action.
    static int nesting = 0;
    for (const auto& action : actions.items()) {
        const Call call{*action, model, view};
        if (nesting == MAX_NESTING) return call.warn("The actions set one another off without end");
        ++nesting;
        if (!runOwnCommand(call) && !runGameCommand(call, screen))
            reportWarning(Message::CommandUnknown, {action->name()});
        // Reached even after a failed command, because both runners catch standard exceptions.
        // Letting one through would leave the count too high for good.
        --nesting;
    }
}

std::vector<VerimondFrameworkScreenCommands::Child> VerimondFrameworkScreenCommands::getChildsByString(
    const rt::Sprite& container, std::string_view list) {
    // The parsed list is turned into one text and split at commas again, so "['a', 'b.c']" gives
    // the paths a and b.c, and a path can't itself contain a comma.
    const std::string paths = parseQuotedJson(list).toString();
    std::vector<Child> children;
    if (paths.empty()) return children;
    for (const std::string& path : rt::split(Translator::getEmptyText(paths), ",")) {
        if (auto object = Translator::getDisplayObjectByInstanceName(container, path)) {
            children.push_back({path, std::move(object)});
        } else {
            reportWarning(Message::InstanceMissing, {paths, ""});
        }
    }
    // Paths that found nothing are left out, so the result may be shorter than the list and its
    // positions needn't match.
    return children;
}

}  // namespace framework
