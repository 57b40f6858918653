#pragma once

#include "engine/forms/form.h"

namespace engine {

/// Offers an address three ways: to copy, to hand to a sharing service, and to mail to friends. Its params
/// are the address and the phrases of its title and text.
class FormSendUrlToFriends final : public Form {
public:
    static constexpr std::string_view ON_CLICK_SEND_BUTTON = "on_click_send_button";

    using Form::Form;
    std::vector<std::string> art() const override { return {"Form2"}; }

    void iniData(const rt::Value& params) override;

private:
    void ini() override;
    void iniEvents() override;

    std::string address_;
    /// Not among the fields: it is never submitted.
    std::optional<FormTextField> addressField_;
    FormTextField* name_ = nullptr;
    FormTextField* email_ = nullptr;
    MultilanguageTextField* title_ = nullptr;
    MultilanguageTextField* info_ = nullptr;
    MultilanguageSimpleButton* send_ = nullptr;
};

}  // namespace engine
