/*
 * Makes random commands for the engine's bridge, for tests that press it with both sensible and
 * broken input. A well-formed command is drawn first, and anyCommand then sometimes spoils it. All
 * chance comes from the dice passed in, so the order of the draws is part of the result.
 */
#include "tests/app/monkey/commands.h"

#include "api/actions.h"
#include "api/links.h"
#include "api/params.h"
#include "api/utils/number_crypto.h"
#include "engine/events/engine_actions.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/sprite.h"

namespace support {
namespace {

using Actions = api::VerimondApiActions;
using Links = api::VerimondApiLinks;

// Builds one example of every kind and returns one of them. The whole list is built on each call,
// so the dice are also rolled for commands that are not chosen, and adding an entry changes all
// later draws.
rt::List soundCommand(Dice& dice) {
    const auto bitmap = std::make_shared<rt::BitmapData>(12, 8, rt::Color{0x5F9A46});
    const auto picture = std::make_shared<rt::Sprite>();
    picture->addChild(std::make_shared<rt::Bitmap>(bitmap));
    // Mostly a whole number from 0 to 999, otherwise whatever an awkward value becomes as a
    // number.
    const auto score = std::make_shared<api::NumberCrypto>(
        dice.oneIn(4) ? dice.awkwardValue().toNumber() : static_cast<double>(dice.below(1000)));
    // Board 1 is listed twice, which makes it twice as likely as 2 or 4.
    const std::string board = "fernquill-board-" + std::to_string(dice.pick({1, 1, 2, 4}));
    const auto flag = [&] { return !dice.oneIn(4); };

    return dice.pick<rt::List>({
        {Actions::PAUSE},
        {engine::EngineActions::LOGIN},
        {Actions::VIEW_MEDALS},
        {Actions::VIEW_SCORE, board, api::VerimondApiParams::SCORE_FILTER_TOP},
        {Actions::SUBMIT_SCORE, board, "Easy", score, dice.awkwardValue()},
        {Actions::SUBMIT_TEMPORARY_SCORE, board, "Easy", score, nullptr},
        {Actions::UNLOCK_MEDAL, "fernquill-medal-" + std::to_string(dice.below(10)), "A medal", 0},
        {Actions::SEND_SET, dice.awkwardValue()},
        {Actions::SEND_LEVEL, dice.awkwardValue(), bitmap},
        {Actions::RATE_LEVEL},
        {Actions::SEND_AVATAR, dice.awkwardValue(), picture},
        {Actions::SEND_GALLERY, picture, 64, 48},
        {Actions::SAVE_IMAGE, picture, 64, 48, 0.5},
        {Actions::PRINT_IMAGE, picture, 64, 48},
        {dice.pick({Actions::SET_MUSIC, Actions::SET_SOUND}), flag()},
        {Actions::INI_TOP_PANEL, flag(), flag(), flag(), flag(), flag(), flag()},
        {Actions::NAVIGATE, dice.pick({Links::TO_PORTAL, Links::TO_PROFILE, Links::TO_GAME_SCORE,
                                       Links::SHARE_TWITTER, Links::TO_PARTNER_BY_LOGO})},
        {Actions::GETURL, "https://wood.example/?a=1#b", "_blank", "monkey"},
        {Actions::TRACK_EVENT, "play", "monkey", 1},
        {Actions::INI_EXTERNAL_DISPLAY_OBJECT, "mindjolt", picture, picture, rt::Map{}},
        {dice.pick({Actions::GET_MEDALS, Actions::GET_CURRENT_SET, Actions::GET_CURRENT_LEVEL,
                    Actions::GET_CURRENT_AVATAR, Actions::GET_CONTEXT_MENU, Actions::GET_PARTNER_LINK,
                    Actions::GET_PARTNER_LOGO, Actions::GET_PORTAL_LOGO, Actions::GET_SAVE_IMAGE_BUTTON,
                    Actions::INI, Actions::PRELOADER})},
    });
}

}  // namespace

// May replace one argument, then may cut the list short, so a command can suffer both, one or
// neither.
rt::List anyCommand(Dice& dice) {
    rt::List command = soundCommand(dice);
    if (dice.oneIn(4)) {
        // The replacement is either an awkward value or the last argument of another command,
        // which is valid in itself but probably of the wrong type here.
        const rt::Value stranger = dice.oneIn(4) ? soundCommand(dice).back() : dice.awkwardValue();
        // Index 0 is possible too, so the command's name may itself be replaced.
        command[dice.below(command.size())] = stranger;
    }
    // The new length is always below the old one: a list of four keeps 0 to 3 entries, and a lone
    // name leaves an empty list.
    if (dice.oneIn(10)) command.resize(dice.below(command.size()));
    return command;
}

}  // namespace support
