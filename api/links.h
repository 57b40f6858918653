/*
 * Lists the link ids as variables shared by the whole program, so an assignment changes what later
 * readers get. Where an id has a hyphen, it parts the target or action from the detail, and
 * underscores join words within a part, as in portal-more_games.
 */
#pragma once

#include <string_view>

namespace api {

/// What `VerimondApi::navigateTo` takes; the engine turns an id into an address. A game may replace them.
struct VerimondApiLinks {
    // These are views that own no text, so a replacement must point to characters that outlive
    // each use, such as a literal. Code that copied a view earlier keeps the old id.
    static inline std::string_view TO_PORTAL = "portal";
    static inline std::string_view TO_PORTAL_BY_MORE_GAMES = "portal-more_games";
    static inline std::string_view TO_PORTAL_BY_MORE_GAMES_CONTEXT_MENU = "portal-more_games_context_menu";
    static inline std::string_view TO_PORTAL_BY_LOGO = "portal-logo";
    static inline std::string_view TO_PORTAL_BY_COPYRIGHT = "portal-copyright";
    static inline std::string_view TO_PORTAL_BY_PAUSE = "portal-pause";
    static inline std::string_view TO_PORTAL_LOGIN = "portal-login";
    static inline std::string_view TO_PORTAL_FORGOT_PASSWORD = "portal-forgot_password";
    static inline std::string_view TO_PORTAL_REGISTRATION = "portal-registration";
    static inline std::string_view TO_PARTNER_BY_LOGO = "partner-logo";
    static inline std::string_view TO_TWITTER = "twitter";
    static inline std::string_view TO_FACEBOOK = "facebook";
    // Here the action comes first and the network follows the hyphen; the plain twitter and
    // facebook ids above have no action part.
    static inline std::string_view SHARE_FACEBOOK = "share-facebook";
    static inline std::string_view SHARE_TWITTER = "share-twitter";
    static inline std::string_view SHARE_MYSPACE = "share-myspace";
    static inline std::string_view TO_GAME = "game";
    static inline std::string_view TO_GAME_SHARE = "game-share";
    static inline std::string_view TO_GAME_SCORE = "game-score";
    static inline std::string_view TO_GAME_WALKTHROUGH = "game-walkthrough";
    static inline std::string_view TO_GAME_IMAGE_GALLERY = "game-image_gallery";
    static inline std::string_view TO_GAME_LEVELS = "game-levels";
    static inline std::string_view TO_GAME_ACHIVMENTS = "game-achivments";
    static inline std::string_view TO_PROFILE = "profile";
    static inline std::string_view TO_PROFILE_FAVORITES = "profile-favorites";
    static inline std::string_view TO_PROFILE_ACHIVMENTS = "profile-achivments";
    static inline std::string_view TO_PROFILE_FRIENDS = "profile-friends";
    static inline std::string_view TO_STORE_APPLE = "store-apple";
    static inline std::string_view TO_STORE_ANDROID = "store-android";
    static inline std::string_view TO_STORE_BLACKBERRY = "store-blackberry";
    // store_game is a different first part from store. A check for the prefix "store" alone would
    // match both groups, so compare up to the hyphen.
    static inline std::string_view TO_STORE_GAME_APPLE = "store_game-apple";
    static inline std::string_view TO_STORE_GAME_ANDROID = "store_game-android";
    static inline std::string_view TO_STORE_GAME_BLACKBERRY = "store_game-blackberry";
};

}  // namespace api
