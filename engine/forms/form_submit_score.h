#pragma once

#include "engine/forms/form.h"
#include "engine/gui/profile_info.h"

namespace engine {

/// Shows a final score before it is sent. Its params are the board's name, the score and the game's name.
class FormSubmitScore final : public Form {
public:
    static constexpr std::string_view ON_CLICK_SUBMIT_BUTTON = "on_click_submit_button";

    using Form::Form;
    std::vector<std::string> art() const override { return {"Form9"}; }

    void iniData(const rt::Value& params) override;

private:
    void ini() override;
    void iniEvents() override;

    MultilanguageSimpleButton* submit_ = nullptr;
    MultilanguageTextField* gameName_ = nullptr;
    MultilanguageTextField* boardName_ = nullptr;
    std::optional<ProfileInfo> profile_;
};

}  // namespace engine
