#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "api/extended.h"
#include "api/utils/number_crypto.h"
#include "runtime/display/sprite.h"

namespace rt {
class BitmapData;
class ContextMenu;
class Stage;
}  // namespace rt

namespace api {

/// The game's one door to the portal. No operation fails: without an engine each has a fallback or does
/// nothing, and errors arrive as `VerimondApiEvent::ERROR`.
class VerimondApi {
public:
    using Text = std::optional<std::string>;
    using Clip = std::shared_ptr<rt::Sprite>;
    using Score = std::shared_ptr<NumberCrypto>;

    static constexpr double PICTURE_WIDTH = 640;
    static constexpr double PICTURE_HEIGHT = 480;

    /// `VerimondApiEvent::API_INITIALISED` follows. The key "ads" of `otherParameters` names an advert
    /// network.
    static void ini(rt::Stage* stage, const Text& siteKey, const Text& partnerName,
                    const Text& gameName = std::nullopt, bool multilanguage = true, bool playButton = true,
                    bool debug = false, const rt::Value& otherParameters = nullptr);

    /// The handler takes nothing or a `const VerimondApiEvent&`.
    template <class Handler>
    static rt::Subscription addEventListener(std::string_view type, Handler handler, int priority = 0) {
        return VerimondApiExtended::addEventListener(type, std::move(handler), priority);
    }

    static void pause();
    static bool music();
    static void setMusic(bool on);
    static bool sound();
    static void setSound(bool on);
    static std::string language();
    static void setLanguage(std::string_view code);
    static Text partner_name();
    static Text partner_link();
    static std::shared_ptr<rt::ContextMenu> context_menu();

    /// Each is a new clip from the engine's skins, or null.
    static Clip print_image_button();
    static Clip save_image_button();
    static Clip send_set_button();
    static Clip send_image_gallery_button();
    static Clip apple_app_store_logo();
    static Clip android_app_store_logo();
    static Clip blackberry_app_store_logo();
    static Clip facebook_logo();
    static Clip twitter_logo();
    static Clip partner_logo();
    static Clip portal_logo();

    static rt::Value current_set();
    static rt::Value current_level();
    static rt::Value current_avatar();
    static void sendSet(const rt::Value& set);
    static void sendAvatar(const rt::Value& avatar, const Clip& picture);
    static void sendLevel(const rt::Value& level, const std::shared_ptr<rt::BitmapData>& picture = nullptr);
    static void rateLevel();

    static void viewScore(std::string_view boardId);
    static void sendScore(std::string_view boardId, std::string_view boardName, const Score& score,
                          const rt::Value& data = nullptr);
    static void sendTemporaryScore(std::string_view boardId, std::string_view boardName, const Score& score,
                                   const rt::Value& data = nullptr);
    static void unlockMedal(std::string_view medalId, std::string_view medalName, const rt::Value& value = 0);
    static void viewMedals();
    static rt::Value medals();

    static void sendImageGallery(const Clip& picture, double width = PICTURE_WIDTH,
                                 double height = PICTURE_HEIGHT);
    static void printImage(const Clip& picture, double width = PICTURE_WIDTH, double height = PICTURE_HEIGHT);
    static void saveImage(const Clip& picture, double width = PICTURE_WIDTH, double height = PICTURE_HEIGHT,
                          double scale = 1);

    /// Takes an id of `VerimondApiLinks`.
    static void navigateTo(std::string_view link);
    static void getUrl(std::string_view address, std::string_view window = "_blank",
                       const Text& medium = std::nullopt);
    static void trackEvent(std::string_view action, std::string_view label,
                           double value = std::numeric_limits<double>::quiet_NaN());

    /// A hint to the renderer, given only in an installed program.
    static void cache(rt::DisplayObject& object, bool on = true);
};

}  // namespace api
