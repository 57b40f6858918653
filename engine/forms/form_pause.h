#pragma once

#include "engine/forms/form.h"

namespace engine {

/// Play is the only way out of it.
class FormPause final : public Form {
public:
    static constexpr std::string_view ON_CLICK_PLAY_BUTTON = "on_click_play_button";

    using Form::Form;
    std::vector<std::string> art() const override { return {"Form10"}; }

private:
    void ini() override;
    void iniEvents() override;

    MultilanguageSimpleButton* play_ = nullptr;
    MultilanguageSimpleButton* moreGames_ = nullptr;
};

}  // namespace engine
