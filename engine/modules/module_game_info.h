#pragma once

#include "engine/modules/prototype_module_static.h"
#include "runtime/data/xml.h"

namespace engine {

/// Which of the portal's features are on for this game on this page. Everything answers its default until
/// the module is `loaded` and has raised `EngineEvent::GAME_INFO_ON_DATA`.
class ModuleGameInfo final : public PrototypeModuleStatic {
public:
    bool loaded() const { return loaded_; }

    bool achivments() const { return flag(params_.child("achivments"), true); }
    bool top_score() const { return flag(params_.child("top_score"), true); }

    bool top_panel() const { return switchedOn(params_.child("top_panel")); }
    bool top_panel_profile() const { return panelPart("profile"); }
    bool top_panel_music() const { return panelPart("music"); }
    bool top_panel_sound() const { return panelPart("sound"); }
    bool top_panel_language() const { return panelPart("language"); }
    bool top_panel_pause() const { return panelPart("pause"); }
    bool top_panel_full_screen() const { return panelPart("full_screen"); }

    /// Whether the game's button of that key is on; false for a key that names no button.
    bool getGameInfo(std::string_view key) const;
    bool twitter() const { return getGameInfo("twitter"); }
    bool facebook() const { return getGameInfo("facebook"); }
    bool partner_logo() const { return getGameInfo("partner_logo"); }
    bool portal_logo() const { return getGameInfo("portal_logo"); }
    bool send_image_gallery() const { return getGameInfo("send_image_gallery"); }
    bool send_set() const { return getGameInfo("send_set"); }
    bool apple_app_store() const { return getGameInfo("apple_app_store"); }
    bool android_app_store() const { return getGameInfo("android_app_store"); }
    bool blackberry_app_store() const { return getGameInfo("blackberry_app_store"); }
    bool external_ads() const { return flag(params_.child("buttons").child("external_ads"), true); }

    bool api_kongregate() const { return switchedOn(outsidePortal("kongregate")); }
    bool api_mindjolt() const { return switchedOn(outsidePortal("mindjolt")); }
    bool api_newgrounds() const { return switchedOn(outsidePortal("newgrounds")); }
    std::string mindjold_api_id() const;
    double mindjold_leaderboard() const;
    std::string newgrounds_api_id() const;
    std::string newgrounds_encryption_key() const;

    bool mochiads() const { return switchedOn(ads_.child("mochiads")); }
    rt::Map mochiads_obj() const;

private:
    /// On for a number other than 0; `fallback` when the element is absent or empty.
    static bool flag(const rt::XmlElement& element, bool fallback);
    /// The same, but child elements alone also switch it on.
    static bool switchedOn(const rt::XmlElement& element);

    void startAction() override;
    void takeDocument(const rt::XmlElement& document);
    bool panelPart(std::string_view name) const {
        return flag(params_.child("top_panel").child(name), false);
    }
    rt::XmlElement outsidePortal(std::string_view name) const { return params_.child("api").child(name); }

    rt::XmlElement params_;
    rt::XmlElement ads_;
    bool loaded_ = false;
};

}  // namespace engine
