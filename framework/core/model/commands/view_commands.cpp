/*
 * Runs the commands that act on the current view, its model, the variables and the choice of
 * screen. Playing and stopping clips share one routine that differs only in the playback asked
 * for.
 */
#include "framework/core/model/commands/command.h"
#include "framework/core/model/frames.h"
#include "framework/core/model/screen_model.h"
#include "framework/core/model/variables/variable_store.h"
#include "framework/framework.h"
#include "framework/messages.h"
#include "runtime/data/error.h"

namespace framework::commands {
namespace {

void moveClips(const Call& call, Playback playback) {
    const auto frame = call.filled(1);
    for (const auto& child : call.children()) {
        const auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child.object);
        // One wrong child is reported and skipped, and the rest of the list is still handled.
        if (!clip) {
            call.warn("'" + child.path + "' is not a clip");
            continue;
        }
        // A frame that is found settles both position and playback. If it isn't, the clip is
        // warned about and still plays or stops where it stands.
        if (frame && goToFrame(*clip, *frame, playback)) continue;
        if (frame) call.warn("'" + child.path + "' has no frame '" + *frame + "'");
        if (playback == Playback::Play) {
            clip->play();
        } else {
            clip->stop();
        }
    }
}

}  // namespace

void goToScreen(const Call& call) {
    const std::string name = call.text(0);
    if (!name.empty()) VerimondFramework::run(name);
}

void callFunction(const Call& call) {
    const std::string name = call.text(0);
    std::vector<std::string> arguments;
    // Position 0 is the function's name, so the arguments start at 1: "f", "a", "b" calls f with a
    // and b.
    for (std::size_t i = 1; i < call.action.params().length(); ++i) arguments.push_back(call.text(i));
    try {
        // Thrown so that a missing model is reported by the handler below, whose message, unlike
        // the general one, names the function.
        if (!call.model) throw rt::Error("There is no model");
        call.model->callOperation(name, arguments);
    } catch (const std::exception& failure) {
        reportWarning(Message::CommandFailed, {call.title() + " for function:" + name, failure.what()});
    }
}

void setVariable(const Call& call) {
    const std::string name = call.text(0);
    VerimondFrameworkVariable* variable = VerimondFramework::variables()->getVariableByName(name);
    if (!variable) return call.warn("There is no variable '" + name + "'");
    // The value is stored as text, and a missing one as "undefined".
    variable->setValue(call.text(1));
}

void playMovie(const Call& call) {
    moveClips(call, Playback::Play);
}

void stopMovie(const Call& call) {
    moveClips(call, Playback::Stop);
}

}  // namespace framework::commands
