#pragma once

#include "engine/forms/form.h"

namespace engine {

/// Good or bad? Its param is the phrase of its title.
class FormRateLevel final : public Form {
public:
    static constexpr std::string_view ON_CLICK_GOOD_BUTTON = "on_click_good_button";
    static constexpr std::string_view ON_CLICK_BAD_BUTTON = "on_click_bad_button";

    using Form::Form;
    std::vector<std::string> art() const override { return {"Form14"}; }

    void iniData(const rt::Value& params) override { title_->setId(params[0].toInt()); }

private:
    void ini() override;
    void iniEvents() override;

    MultilanguageTextField* title_ = nullptr;
};

}  // namespace engine
