/*
 * Sets up three exchanges with the server: sending a level, sending a set and rating a level. Each
 * constructor hands `SharingModule` its close reasons, its reply handler's name and the actions to
 * run on failures. Each activation first puts what is to be sent into `variables_` and only then
 * calls the base, which takes over from there. Once a level or set is accepted, the address in the
 * reply goes to `offerToFriends`.
 */
#include "engine/modules/level_modules.h"

#include <algorithm>

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/fetch_modules.h"
#include "runtime/display/bitmap.h"

namespace engine {
namespace {

constexpr rt::Color WHITE{0xFFFFFF};
constexpr int GOOD_RATE = 5;
constexpr int BAD_RATE = 0;

// Cuts the largest centred square out of the picture. One of 300 by 200 gives a side of 200 and is
// drawn at x = (200 - 300) / 2 = -50, which drops 50 pixels at the left and at the right.
std::shared_ptr<rt::BitmapData> middleSquare(const rt::BitmapData& picture) {
    const int side = std::min(picture.width(), picture.height());
    // The white ground shows wherever the picture is transparent.
    auto square = std::make_shared<rt::BitmapData>(side, side, WHITE);
    square->draw(picture,
                 rt::Matrix::translation((side - picture.width()) / 2.0, (side - picture.height()) / 2.0));
    return square;
}

}  // namespace

ModuleSendLevel& EngineGlobal::module_send_level() {
    return single<ModuleSendLevel>();
}

ModuleSendLevel::ModuleSendLevel()
    : SharingModule({.name = MODULE_NAME,
                     .accessor = "module_send_level",
                     .closeButtonReason = EngineCloseEvent::SEND_LEVEL_ON_CLOSE_BUTTON,
                     .resultReason = EngineCloseEvent::SEND_LEVEL_ON_RESULT,
                     .replyHandler = "handlerRemotingSendLevel",
                     .onRefusal = ":form:alert:set:error_send_level",
                     .onSessionError = ":module:login:set:login_for_send_level",
                     .onFieldsError = ":form:send_level:set:send_level"}) {}

void ModuleSendLevel::onActivate(const rt::Value& arguments) {
    // The picture is optional: without a bitmap the level is sent with null in both picture
    // variables.
    const auto picture = arguments[1].as<rt::BitmapData>();
    const auto square = picture ? middleSquare(*picture) : nullptr;
    variables_.set("st_level", arguments[0].toString());
    // Set even without a picture, or the previous level's would go out with this one.
    variables_.set("bmp_level", square);
    // Encoded from the cropped square, so the PNG and the bitmap are the same image.
    variables_.set("png_level", square ? rt::Value(square->encodePng()) : nullptr);
    SharingModule::onActivate(arguments);
}

void ModuleSendLevel::accepted(const rt::Value& value) {
    offerToFriends(value[GameGateway::LEVEL_URL]);
}

ModuleSendSet& EngineGlobal::module_send_set() {
    return single<ModuleSendSet>();
}

// `onSessionError` and `onFieldsError` are not named here, so they keep their defaults.
ModuleSendSet::ModuleSendSet()
    : SharingModule({.name = MODULE_NAME,
                     .accessor = "module_send_set",
                     .closeButtonReason = EngineCloseEvent::SET_ON_CLOSE_BUTTON,
                     .resultReason = EngineCloseEvent::SET_ON_RESULT,
                     .replyHandler = "handlerRemotingSendSet",
                     .onRefusal = ":form:alert:set:error_send_set"}) {}

void ModuleSendSet::onActivate(const rt::Value& arguments) {
    variables_.set("st_params", arguments[0].toString());
    SharingModule::onActivate(arguments);
}

void ModuleSendSet::accepted(const rt::Value& value) {
    offerToFriends(value[GameGateway::SET_URL]);
}

ModuleRateLevel& EngineGlobal::module_rate_level() {
    return single<ModuleRateLevel>();
}

ModuleRateLevel::ModuleRateLevel()
    : SharingModule({.name = MODULE_NAME,
                     .accessor = "module_rate_level",
                     .closeButtonReason = EngineCloseEvent::RATE_LEVEL_ON_CLOSE_BUTTON,
                     .resultReason = EngineCloseEvent::RATE_LEVEL_ON_RESULT,
                     .replyHandler = "handlerRemotingRateLevel",
                     .onRefusal = ":form:alert:set:error_remoting_rate_level",
                     .onSessionError = ":module:login:set:login_for_rate_level"}) {
    // The two rates are the same for every level, so they are set once and not at each activation.
    variables_.set("rate_good", GOOD_RATE);
    variables_.set("rate_bad", BAD_RATE);
}

void ModuleRateLevel::onActivate(const rt::Value& arguments) {
    // Read at each activation, because `ModuleGetLevel` has no id until its own fetch has found
    // one in the page's parameters.
    const std::string levelId = EngineGlobal::module_get_level().level_id().value_or("");
    // Leaves by the same way as the close button, and the base activation never runs, so nothing
    // is asked or sent.
    if (levelId.empty()) return handlerOnCloseButton();
    variables_.set("level_id", levelId);
    SharingModule::onActivate(arguments);
}

}  // namespace engine
