#pragma once

#include <optional>
#include <string>

#include "api/game_info.h"
#include "runtime/data/packed_object.h"
#include "runtime/display/stage.h"
#include "runtime/motion/schedule.h"

namespace engine {

class Engine;
class GalleryManager;
class IModule;
class ModuleAchivments;
class ModuleContextMenu;
class ModuleExternalAds;
class ModuleExternalApi;
class ModuleGameInfo;
class ModuleGetAvatar;
class ModuleGetChallenge;
class ModuleGetLevel;
class ModuleGetSet;
class ModuleLogin;
class ModuleMainBackground;
class ModuleMiniLanguageSelector;
class ModulePause;
class ModulePortalCommunicator;
class ModulePreloader;
class ModuleRateLevel;
class ModuleSaveAvatar;
class ModuleSendGallery;
class ModuleSendLevel;
class ModuleSendSet;
class ModuleSendUrlToFriends;
class ModuleSiteList;
class ModuleSubmitScore;
class ModuleTopPanel;
class ModuleViewAchivments;
class ModuleViewScore;
class MyShareAPI;
class SkinManager;
class StructureProfile;

/// The engine's static access point.
class EngineGlobal {
public:
    static constexpr std::string_view UNSET = "unset";
    static constexpr std::string_view ERROR = "error";
    /// The session id of a player who is signed out.
    static constexpr std::string_view NO_SESSION = "-1";

    /// The keys of the game's entry in the local store.
    static constexpr std::string_view SESSION_ID = "session_id";
    static constexpr std::string_view LANGUAGE = "language";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view SOUND = "sound";

    static constexpr std::string_view version = "1.0.57";
    static constexpr bool allow_networking = true;
    static constexpr rt::GlowFilter f_shadow{.blurX = 10, .blurY = 10, .strength = 1, .quality = 5};

    static inline bool login = false;
    /// The key of the advert network.
    static inline std::string ads{UNSET};

    static void ini();
    static Engine& engine();
    static void setEngine(Engine& engine);
    static rt::Stage& stage();
    static void setStage(rt::Stage& stage);

    static api::VerimondApiGameInfo& game_info();
    /// Also restores the player's language, music and sound.
    static void setGameInfo(const api::VerimondApiGameInfo& info);
    static const StructureProfile& user_profile();
    static void setUserProfile(const StructureProfile& profile);
    /// Nothing when none was ever stored.
    static std::optional<std::string> session_id();
    static void setSessionId(std::string_view id);
    /// Names this run in a sign-in that the player completes in the browser. Never log it.
    static const std::string& hash();
    static rt::Map page_params();

    /// Reads the local store ahead of its first use.
    static void readStore();
    /// A copy of the game's entry in the local store.
    static rt::Value shared_object();
    static rt::Value getSharedObject(std::string_view key) { return shared_object()[key]; }
    static void setSharedObject(std::string_view key, rt::Value value);

    /// The host of the application's own address: "local" when it has none, "error" while there is no
    /// address.
    static std::string domain();
    /// Until the site list is in, these three answer as they do for a host that it does not list.
    static std::string site_name();
    static std::string partner_name();
    static std::string partner_domain();

    static std::string xml_domain();
    static std::string xml_skins_url() { return xml_domain() + "/api/xml/skins.xml"; }
    static std::string xml_sites_url() { return xml_domain() + "/api/xml/sites.xml"; }
    static std::string gateway_url();
    static std::string newgrounds_api_url();
    static std::string url_default();
    static std::string tracker_key();
    /// For the files of the asset server.
    static std::string cacheSuffix();

    /// With a medium, the campaign keys are appended first.
    static void getURL(const std::string& address, const std::string& window = "_blank",
                       const std::optional<std::string>& medium = std::nullopt);
    static void navigateTo(const std::string& address, const std::string& window = "_blank");

    static bool checkEmail(std::string_view text);
    static bool checkEmpty(std::string_view text) { return !text.empty(); }
    static std::string_view getScoreFilter(std::string_view filter);
    static std::string getLeaderBoardKeyName(const std::string& boardId) { return boardId + "leaderboard"; }
    static std::string getAchivmentKeyName(const std::string& medalId) { return medalId + "achivment"; }
    static void clearMovie(rt::Sprite& container) { container.removeChildren(); }
    static rt::Subscription enterFrameCall(rt::Callback call) { return rt::afterFrames(1, std::move(call)); }
    static void debugAlert(std::string_view /*text*/) {}

    static std::string cryptObj(const rt::Value& object) { return rt::cryptObj(object); }
    /// Throws `rt::Error`.
    static rt::Value uncryptObj(std::string_view text) { return rt::uncryptObj(text); }
    /// How the game's own data travels: as the property "value" of a packed object.
    static std::string packValue(const rt::Value& value) { return cryptObj(rt::Map{{"value", value}}); }
    /// One property of a packed object; null when it has none or does not unpack.
    static rt::Value unpackProperty(std::string_view packed, std::string_view property);

    /// By the name of its accessor (see register.cpp). Throws `rt::Error` for an unknown name.
    static IModule& module(std::string_view accessor);

    // Each is made on first use, and is defined beside its class.
    static SkinManager& skin_manager();
    static GalleryManager& gallery_manager();
    static MyShareAPI& add_this();
    static ModuleContextMenu& module_context_menu();
    static ModulePreloader& module_preloader();
    static ModuleSendLevel& module_send_level();
    static ModuleRateLevel& module_rate_level();
    static ModuleViewAchivments& module_view_achivments();
    static ModuleAchivments& module_achivments();
    static ModuleSendSet& module_send_set();
    static ModuleViewScore& module_view_score();
    static ModuleGetSet& module_get_set();
    static ModuleGetChallenge& module_get_challenge();
    static ModuleSubmitScore& module_submit_score();
    static ModuleExternalApi& module_external_api();
    static ModuleExternalAds& module_external_ads();
    static ModulePause& module_pause();
    static ModuleGetAvatar& module_get_avatar();
    static ModuleSiteList& module_site_list();
    static ModuleGameInfo& module_game_info();
    static ModuleGetLevel& module_get_level();
    static ModulePortalCommunicator& module_portal_communicator();
    static ModuleMiniLanguageSelector& module_preloader_language_selector();
    static ModuleMainBackground& module_main_background();
    static ModuleLogin& module_login();
    static ModuleSendGallery& module_send_gallery();
    static ModuleSaveAvatar& module_save_avatar();
    static ModuleSendUrlToFriends& module_send_url();
    static ModuleTopPanel& module_top_panel();

private:
    /// Never destroyed, so that no destructor runs after the host has gone.
    template <class T>
    static T& single() {
        static T* const instance = new T();
        return *instance;
    }
};

}  // namespace engine
