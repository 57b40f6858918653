#pragma once

#include "engine/forms/form.h"

namespace engine {

/// A message with one button. Its params are the type, the message's phrase and the button's phrase.
class FormAlert final : public Form {
public:
    static constexpr std::string_view ON_CLICK_OK_BUTTON = "on_click_ok_button";
    static constexpr std::string_view TYPE_ALERT = "type_alert";
    static constexpr std::string_view TYPE_ERROR = "type_error";

    using Form::Form;
    std::vector<std::string> art() const override { return {"Form3"}; }

    void iniData(const rt::Value& params) override;

private:
    void ini() override;
    void iniEvents() override;

    MultilanguageSimpleButton* ok_ = nullptr;
    MultilanguageTextField* title_ = nullptr;
    MultilanguageTextField* message_ = nullptr;
};

}  // namespace engine
