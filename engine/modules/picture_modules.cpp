/*
 * Captures a display object once on activation and keeps the bitmap and its PNG as variables. Both
 * modules give `SharingModule` their names, close reasons, reply handler and refusal actions, and
 * differ in how they prepare the variables and in what `accepted` does with the reply's value.
 */
#include "engine/modules/picture_modules.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_portal_communicator.h"
#include "engine/picture_output.h"

namespace engine {
namespace {

// Avatars are captured at this one size, whereas the gallery takes its size from the arguments.
constexpr rt::Point AVATAR_AREA{516, 330};

/// The form shows the bitmap; every try of the upload sends the one PNG.
void captureInto(rt::Map& variables, const rt::Value& picture, rt::Point area) {
    // `picture` must hold a display object, as the result of the conversion is dereferenced at
    // once. Both variables come from this one bitmap, so the picture shown and the picture sent
    // agree even if the object changes later.
    const auto bitmap = capturePicture(*picture.as<rt::DisplayObject>(), area);
    variables.set("bmp_data", bitmap);
    variables.set("png_data", bitmap->encodePng());
}

}  // namespace

ModuleSendGallery& EngineGlobal::module_send_gallery() {
    return single<ModuleSendGallery>();
}

ModuleSendGallery::ModuleSendGallery()
    : SharingModule({.name = MODULE_NAME,
                     .accessor = "module_send_gallery",
                     .closeButtonReason = EngineCloseEvent::GALLERY_ON_CLOSE_BUTTON,
                     .resultReason = EngineCloseEvent::GALLERY_ON_RESULT,
                     .replyHandler = "handlerRemotingSendToGallery",
                     .onRefusal = ":form:alert:set:error_send_gallery",
                     .onSessionError = ":module:login:set:login_for_send_gallery"}) {}

void ModuleSendGallery::onActivate(const rt::Value& arguments) {
    // Captured before the base class activates, so that the picture is ready whenever the module
    // starts.
    captureInto(variables_, arguments[0], {arguments[1].toNumber(), arguments[2].toNumber()});
    SharingModule::onActivate(arguments);
}

void ModuleSendGallery::accepted(const rt::Value& value) {
    offerToFriends(value[GameGateway::GALLERY_URL]);
}

ModuleSaveAvatar& EngineGlobal::module_save_avatar() {
    return single<ModuleSaveAvatar>();
}

ModuleSaveAvatar::ModuleSaveAvatar()
    : SharingModule({.name = MODULE_NAME,
                     .accessor = "module_save_avatar",
                     .closeButtonReason = EngineCloseEvent::AVATAR_ON_CLOSE_BUTTON,
                     .resultReason = EngineCloseEvent::AVATAR_ON_RESULT,
                     .replyHandler = "handlerRemotingSaveAvatar",
                     .onRefusal = ":form:alert:set:error_save_avatar",
                     .onSessionError = ":module:login:set:login_for_save_avatar"}) {}

void ModuleSaveAvatar::onActivate(const rt::Value& arguments) {
    variables_.set("st_avatar_id", arguments[0].textOr());
    captureInto(variables_, arguments[1], AVATAR_AREA);
    variables_.set("st_avatar", arguments[2].toString());
    SharingModule::onActivate(arguments);
}

void ModuleSaveAvatar::accepted(const rt::Value& value) {
    // A reply without an id leaves the known avatar id as it is.
    if (const auto id = value[GameGateway::AVATAR_ID].optionalText()) {
        EngineGlobal::module_get_avatar().setAvatarId(id);
    }
    handlerOnResult();
    // The new id is already set, so a listener that asks for the avatar's id gets the new one.
    raiseEvent(EngineEvent::AVATAR_SAVED);
    EngineGlobal::module_portal_communicator().updateUserProfile();
}

}  // namespace engine
