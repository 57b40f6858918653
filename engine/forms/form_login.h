#pragma once

#include "engine/forms/form.h"

namespace engine {

/// Asks for a nickname and a password, or sends the player to one of the portal's own sign-in pages.
class FormLogin final : public Form {
public:
    static constexpr std::string_view ON_CLICK_LOGIN_BUTTON = "on_click_login_button";
    static constexpr std::string_view ON_CLICK_JOIN_BUTTON = "on_click_join_button";
    static constexpr std::string_view ON_CLICK_FACEBOOK_BUTTON = "on_click_facebook_button";
    static constexpr std::string_view ON_CLICK_FORGOT_PASSWORD_BUTTON = "on_click_forgot_password_button";

    using Form::Form;
    std::vector<std::string> art() const override { return {"Form5"}; }

private:
    void ini() override;
    void iniEvents() override;
    void openPageOnClick(MultilanguageSimpleButton& button, std::string_view linkId, std::string_view type);

    MultilanguageSimpleButton* login_ = nullptr;
    MultilanguageSimpleButton* join_ = nullptr;
    MultilanguageSimpleButton* facebook_ = nullptr;
    MultilanguageSimpleButton* forgot_ = nullptr;
};

/// Shown while the player is away on such a page. Its params are the phrases of its title and its message.
class FormLoginWaitingRequest final : public Form {
public:
    using Form::Form;
    std::vector<std::string> art() const override { return {"Form6"}; }

    void iniData(const rt::Value& params) override;

private:
    void ini() override;

    MultilanguageTextField* title_ = nullptr;
    MultilanguageTextField* message_ = nullptr;
};

}  // namespace engine
