#pragma once

#include "engine/forms/form.h"
#include "engine/gui/language_selector.h"
#include "engine/gui/profile_strip.h"
#include "engine/gui/radio_icon.h"

namespace engine {

/// A strip that hangs above the display and slides down when the pointer comes near. It is neither centred
/// nor scaled like other forms, and only the modal state hides it. Its params say which parts it has:
/// profile, music, sound, language, pause and full screen.
class FormTopPanel final : public Form {
public:
    static constexpr std::string_view ON_CLICK_LOGIN_BUTTON = "on_click_login_button";
    static constexpr std::string_view ON_CLICK_LOGOUT_BUTTON = "on_click_logout_button";

    using Form::Form;
    std::vector<std::string> art() const override;

    void iniData(const rt::Value& params) override;
    void activateForm(std::string_view style) override;
    void deactivateForm(std::string_view /*style*/, rt::Callback /*callback*/) override {}

private:
    void ini() override;
    void clearEvents() override;
    void handlerStageResize() override;

    void handlerPointerMove(rt::Point pointer);
    void open();
    void close();

    /// Stage pixels to a unit of the panel.
    double scale_ = 1;
    /// What shows while the panel is closed.
    std::shared_ptr<rt::MovieClip> closedLook_;
    std::shared_ptr<rt::MovieClip> profile_;
    std::shared_ptr<LanguageSelector> languages_;
    std::vector<std::unique_ptr<RadioIcon>> toggles_;
    std::optional<ProfileStrip> strip_;
    MultilanguageSimpleButton* signIn_ = nullptr;
    MultilanguageSimpleButton* signOut_ = nullptr;

    bool open_ = false;
    /// The pointer opens the panel, and keeps it open, above this line of the stage.
    double zoneHeight_ = 20;
    rt::Subscription slide_;
    rt::Subscription autoClose_;
};

}  // namespace engine
