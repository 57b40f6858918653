/*
 * Runs the commands that open a dialog or work on a picture. A dialog command is tracked and
 * refused while another dialog is open; once admitted, it enters the modal state, apart from a
 * temporary score, and activates its module. Pictures are checked before anything is opened or
 * captured, so a bad one leaves the modal state alone. The last dialog opened is remembered in
 * lastArguments_, except for the login.
 */
#include <cmath>

#include "api/actions.h"
#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/events/engine_actions.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/level_modules.h"
#include "engine/modules/module_external_api.h"
#include "engine/modules/module_login.h"
#include "engine/modules/module_pause.h"
#include "engine/modules/module_submit_score.h"
#include "engine/modules/module_view_achivments.h"
#include "engine/modules/module_view_score.h"
#include "engine/modules/picture_modules.h"
#include "engine/picture_output.h"
#include "runtime/data/error.h"

namespace engine {
namespace {

using Actions = api::VerimondApiActions;

// Not-a-number is the one case that takes the fallback. Zero and negative numbers pass through,
// and are left to the size check in admitPicture().
double numberOr(const rt::Value& value, double fallback) {
    return std::isnan(value.toNumber()) ? fallback : value.toNumber();
}

/// Of a command whose arguments begin with a picture, its width and its height.
rt::Point pictureArea(const rt::Value& command) {
    // A command with the width 800 and no height gives 800 by 450.
    return {numberOr(command[2], 600), numberOr(command[3], 450)};
}

// Errors about SEND_AVATAR carry EngineActions::SAVE_AVATAR instead of the command's own name, so
// both methods that refuse ask this first.
bool isAvatarCommand(const rt::Value& command) {
    return command[0].toString() == Actions::SEND_AVATAR;
}

}  // namespace

void Engine::addDialogCommands() {
    addCommand(Actions::PAUSE,
               [this](const Command& command) { openDialog(command, EngineGlobal::module_pause(), {}); });
    addCommand(EngineActions::LOGIN, [this](const Command& command) { openLogin(command); });

    addCommand(Actions::VIEW_MEDALS, [this](const Command& command) {
        openDialog(command, EngineGlobal::module_view_achivments(), {});
    });
    addCommand(Actions::VIEW_SCORE, [this](const Command& command) {
        openDialog(command, EngineGlobal::module_view_score(),
                   {command[1].toString(), EngineGlobal::getScoreFilter(command[2].toString())});
    });
    addCommand(Actions::SUBMIT_SCORE, [this](const Command& command) { submitScore(command); });
    // Rewritten as a SUBMIT_SCORE whose fifth argument is true, which is how submitScore() knows
    // it. It is therefore also tracked, and remembered in lastArguments_, under that name.
    addCommand(Actions::SUBMIT_TEMPORARY_SCORE, [this](const Command& command) {
        submitScore(rt::List{Actions::SUBMIT_SCORE, command[1], command[2], command[3], command[4], true});
    });
}

void Engine::addSharingCommands() {
    addCommand(Actions::SEND_SET, [this](const Command& command) {
        openDialog(command, EngineGlobal::module_send_set(), {EngineGlobal::packValue(command[1])});
    });
    addCommand(Actions::SEND_LEVEL, [this](const Command& command) {
        openDialog(command, EngineGlobal::module_send_level(),
                   {EngineGlobal::packValue(command[1]), command[2].as<rt::BitmapData>()});
    });
    addCommand(Actions::RATE_LEVEL, [this](const Command& command) {
        openDialog(command, EngineGlobal::module_rate_level(), {});
    });
    addCommand(Actions::SEND_GALLERY, [this](const Command& command) {
        const rt::Point area = pictureArea(command);
        // This comes before openDialog(), so a bad picture is refused as such even while another
        // dialog is open.
        if (!admitPicture(command, command[1], captureSize(area))) return;
        openDialog(command, EngineGlobal::module_send_gallery(), {command[1], area.x, area.y});
    });
    addCommand(Actions::SEND_AVATAR, [this](const Command& command) {
        // The picture is the second argument here, after the avatar's data, so pictureArea() would
        // not fit. No size is given, which leaves the check that it is a container.
        if (!admitPicture(command, command[2])) return;
        openDialog(
            command, EngineGlobal::module_save_avatar(),
            {EngineGlobal::module_get_avatar().avatar_id(), command[2], EngineGlobal::packValue(command[1])});
    });
}

void Engine::openDialog(const Command& command, IModule& module, const rt::List& arguments) {
    if (!admitDialog(command)) return;
    iniScreenParams();
    try {
        module.activate(arguments);
    } catch (const rt::Error& error) {
        // Its picture could not be captured or encoded, so no form is there to end the modal state.
        restoreScreenParams();
        // The modal state has ended by now, so a game that answers the error by opening another
        // dialog is not refused for this one.
        return refuse(api::ErrorId::IMAGE_NOT_SAVED, error.what());
    }
    // Reached when the module has been activated; a refused or failed command leaves the earlier
    // one in place.
    lastArguments_ = command.list();
}

void Engine::submitScore(const Command& command) {
    if (!admitDialog(command)) return;
    const std::string boardId = command[1].toString();
    const std::string boardName = command[2].toString();
    const auto given = command[3].as<api::NumberCrypto>();
    // The module gets a new object holding the value, so it doesn't share the game's own. An
    // argument of another type counts as a score of 0.
    const auto score = std::make_shared<api::NumberCrypto>(given ? given->value() : 0);
    const rt::Value data = command[4].isNullish() ? rt::Value(nullptr) : EngineGlobal::packValue(command[4]);
    const bool temporary = command[5].toBoolean();

    // A temporary score is refused like any other while a dialog is open, but once it runs it
    // leaves the modal state free, so a dialog can open beside it.
    if (!temporary) {
        iniScreenParams();
        scoreHoldsModal_ = true;
    }
    EngineGlobal::module_submit_score().activate({boardId, boardName, score, data, temporary});
    EngineGlobal::module_external_api().submit_score(boardId, boardName, *score);
    lastArguments_ = command.list();
}

// lastArguments_ is left alone, so it still holds the command from before the login.
void Engine::openLogin(const Command& command) {
    if (!admitDialog(command)) return;
    loginIsMainModule_ = true;
    iniScreenParams();
    // Raised before the login is activated, so that the modules already running hear it first.
    raiseEvent(EngineEvent::ALL_MODULE_LET_STOP);
    EngineGlobal::module_login().activate();
}

// No dialog is involved, so the modal state is neither checked nor entered, and a picture can be
// saved while a dialog is open. The scale is part of the size check, since it is part of the
// capture.
void Engine::saveImage(const Command& command) {
    const double scale = numberOr(command[4], 1);
    if (!admitPicture(command, command[1], captureSize(pictureArea(command), scale))) return;
    track(command);
    try {
        savePicture(*capturePicture(*command[1].as<rt::Sprite>(), pictureArea(command), scale));
    } catch (const rt::Error& error) {
        refuse(api::ErrorId::IMAGE_NOT_SAVED, error.what());
    }
}

void Engine::printImage(const Command& command) {
    if (!admitPicture(command, command[1], captureSize(pictureArea(command)))) return;
    track(command);
    // The pointer can be followed without a check because admitPicture() has made sure that the
    // argument is a sprite.
    printPicture(*command[1].as<rt::Sprite>(), pictureArea(command));
}

bool Engine::admitDialog(const Command& command) {
    track(command);
    if (!modal_) return true;
    refuse(api::ErrorId::FORM_ALREADY_OPEN,
           isAvatarCommand(command) ? rt::Value(EngineActions::SAVE_AVATAR) : nullptr);
    return false;
}

bool Engine::admitPicture(const Command& command, const rt::Value& picture, rt::Point size) {
    if (picture.as<rt::Sprite>() && rt::BitmapData::fits(size.x, size.y)) return true;
    // A picture is tracked here just when it is refused. An admitted one is tracked later, by
    // admitDialog() or by the caller, so the command counts once either way.
    track(command);
    refuse(api::ErrorId::BAD_ARGUMENTS, isAvatarCommand(command) ? EngineActions::SAVE_AVATAR : command[0]);
    return false;
}

}  // namespace engine
