/*
 * Turns the typed calls of the game into commands for the engine. Nearly every method passes a
 * command and its arguments to send, which wraps them as rt::Value and calls
 * VerimondApiExtended::action; a getter then converts the answer to its own return type. The class
 * keeps no state here, so a getter asks again at each call and two calls may give different
 * answers. Arguments are told apart by position only, so their order in each call is part of the
 * agreement with the engine.
 */
#include "api/api.h"

#include "api/actions.h"
#include "api/params.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/context_menu.h"
#include "runtime/display/stage.h"
#include "runtime/platform/host.h"

namespace api {
namespace {

using Actions = VerimondApiActions;

// Builds one flat list with the command at index 0. For example, setMusic(false) becomes a list of
// two values, "action_set_music" and false, and pause() a list of one.
template <class... Arguments>
rt::Value send(std::string_view command, const Arguments&... arguments) {
    return VerimondApiExtended::action({rt::Value(command), rt::Value(arguments)...});
}

// Gives the skin getters one place for the cast to a clip. A caller has to test the result for
// null, as AssetButton::build does before it falls back on a built-in skin.
VerimondApi::Clip skin(std::string_view command) {
    return send(command).as<rt::Sprite>();
}

}  // namespace

void VerimondApi::ini(rt::Stage* stage, const Text& siteKey, const Text& partnerName, const Text& gameName,
                      bool multilanguage, bool playButton, bool debug, const rt::Value& otherParameters) {
    // The stage comes as a raw pointer but travels as a shared one. The test keeps a null stage
    // from being dereferenced and sends null in its place.
    send(Actions::INI, stage ? rt::share(*stage) : nullptr, siteKey, partnerName, gameName, multilanguage,
         playButton, debug, otherParameters);
}

void VerimondApi::pause() {
    send(Actions::PAUSE);
}

bool VerimondApi::music() {
    return send(Actions::GET_MUSIC).toBoolean();
}

// Returns nothing to the caller; the value that holds afterwards is read with music().
void VerimondApi::setMusic(bool on) {
    send(Actions::SET_MUSIC, on);
}

bool VerimondApi::sound() {
    return send(Actions::GET_SOUND).toBoolean();
}

void VerimondApi::setSound(bool on) {
    send(Actions::SET_SOUND, on);
}

std::string VerimondApi::language() {
    return send(Actions::GET_LANGUAGE).toString();
}

void VerimondApi::setLanguage(std::string_view code) {
    send(Actions::SET_LANGUAGE, code);
}

// An optional text lets the caller tell a missing name from an empty one, which the plain string
// of language() can't do.
VerimondApi::Text VerimondApi::partner_name() {
    return send(Actions::GET_PARTNER_NAME).optionalText();
}

VerimondApi::Text VerimondApi::partner_link() {
    return send(Actions::GET_PARTNER_LINK).optionalText();
}

std::shared_ptr<rt::ContextMenu> VerimondApi::context_menu() {
    return send(Actions::GET_CONTEXT_MENU).as<rt::ContextMenu>();
}

VerimondApi::Clip VerimondApi::print_image_button() {
    return skin(Actions::GET_PRINT_IMAGE_BUTTON);
}

VerimondApi::Clip VerimondApi::save_image_button() {
    return skin(Actions::GET_SAVE_IMAGE_BUTTON);
}

VerimondApi::Clip VerimondApi::send_set_button() {
    return skin(Actions::GET_SEND_SET_BUTTON);
}

VerimondApi::Clip VerimondApi::send_image_gallery_button() {
    return skin(Actions::GET_SEND_IMAGE_GALLERY_BUTTON);
}

VerimondApi::Clip VerimondApi::apple_app_store_logo() {
    return skin(Actions::GET_APPLE_APP_STORE_LOGO);
}

VerimondApi::Clip VerimondApi::android_app_store_logo() {
    return skin(Actions::GET_ANDROID_APP_STORE_LOGO);
}

VerimondApi::Clip VerimondApi::blackberry_app_store_logo() {
    return skin(Actions::GET_BLACKBERRY_APP_STORE_LOGO);
}

VerimondApi::Clip VerimondApi::facebook_logo() {
    return skin(Actions::GET_FACEBOOK_LOGO);
}

VerimondApi::Clip VerimondApi::twitter_logo() {
    return skin(Actions::GET_TWITTER_LOGO);
}

VerimondApi::Clip VerimondApi::partner_logo() {
    return skin(Actions::GET_PARTNER_LOGO);
}

VerimondApi::Clip VerimondApi::portal_logo() {
    return skin(Actions::GET_PORTAL_LOGO);
}

// The answer goes back unconverted, since the shape of a set is the game's own matter; the same
// holds for the level and the avatar below.
rt::Value VerimondApi::current_set() {
    return send(Actions::GET_CURRENT_SET);
}

rt::Value VerimondApi::current_level() {
    return send(Actions::GET_CURRENT_LEVEL);
}

rt::Value VerimondApi::current_avatar() {
    return send(Actions::GET_CURRENT_AVATAR);
}

void VerimondApi::sendSet(const rt::Value& set) {
    send(Actions::SEND_SET, set);
}

void VerimondApi::sendAvatar(const rt::Value& avatar, const Clip& picture) {
    send(Actions::SEND_AVATAR, avatar, picture);
}

// The picture may be left out, in which case a null pointer takes the third position and the list
// keeps its length.
void VerimondApi::sendLevel(const rt::Value& level, const std::shared_ptr<rt::BitmapData>& picture) {
    send(Actions::SEND_LEVEL, level, picture);
}

void VerimondApi::rateLevel() {
    send(Actions::RATE_LEVEL);
}

// The filter is fixed here, so a game can choose the board but not which scores are shown first.
void VerimondApi::viewScore(std::string_view boardId) {
    send(Actions::VIEW_SCORE, boardId, VerimondApiParams::SCORE_FILTER_TOP);
}

// The score travels as the NumberCrypto object that the game made. Nothing here reads the number
// out of it, so the plain value doesn't appear in the argument list.
void VerimondApi::sendScore(std::string_view boardId, std::string_view boardName, const Score& score,
                            const rt::Value& data) {
    send(Actions::SUBMIT_SCORE, boardId, boardName, score, data);
}

// Differs from sendScore in the command alone, so a change to the arguments of one belongs in the
// other too.
void VerimondApi::sendTemporaryScore(std::string_view boardId, std::string_view boardName, const Score& score,
                                     const rt::Value& data) {
    send(Actions::SUBMIT_TEMPORARY_SCORE, boardId, boardName, score, data);
}

void VerimondApi::unlockMedal(std::string_view medalId, std::string_view medalName, const rt::Value& value) {
    send(Actions::UNLOCK_MEDAL, medalId, medalName, value);
}

void VerimondApi::viewMedals() {
    send(Actions::VIEW_MEDALS);
}

rt::Value VerimondApi::medals() {
    return send(Actions::GET_MEDALS);
}

void VerimondApi::sendImageGallery(const Clip& picture, double width, double height) {
    send(Actions::SEND_GALLERY, picture, width, height);
}

void VerimondApi::printImage(const Clip& picture, double width, double height) {
    send(Actions::PRINT_IMAGE, picture, width, height);
}

// With the defaults the engine gets 640, 480 and 1 after the picture.
void VerimondApi::saveImage(const Clip& picture, double width, double height, double scale) {
    send(Actions::SAVE_IMAGE, picture, width, height, scale);
}

void VerimondApi::navigateTo(std::string_view link) {
    send(Actions::NAVIGATE, link);
}

// An omitted medium is sent as an empty optional and still fills the last position.
void VerimondApi::getUrl(std::string_view address, std::string_view window, const Text& medium) {
    send(Actions::GETURL, address, window, medium);
}

// The default value is NaN, which equals no number, so an event without a value stays distinct
// from one whose value is 0.
void VerimondApi::trackEvent(std::string_view action, std::string_view label, double value) {
    send(Actions::TRACK_EVENT, action, label, value);
}

// Sends no command: it acts on the object directly, and outside an installed program it leaves the
// object as it was.
void VerimondApi::cache(rt::DisplayObject& object, bool on) {
    if (rt::installed()) object.setCacheAsBitmap(on);
}

}  // namespace api
