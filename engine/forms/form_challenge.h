#pragma once

#include <array>

#include "engine/forms/form.h"

namespace engine {

/// The two players of the running challenge, face to face. Its one param, if given, is the winner's nickname.
class FormChallenge final : public Form {
public:
    static constexpr std::string_view ON_CLICK_PLAY_BUTTON = "on_click_play_button";

    using Form::Form;
    std::vector<std::string> art() const override { return {"Form12"}; }

    void iniData(const rt::Value& params) override;

private:
    void ini() override;
    void iniEvents() override;
    void showWinner(std::size_t winner);

    std::array<std::shared_ptr<rt::MovieClip>, 2> cards_;
    MultilanguageSimpleButton* play_ = nullptr;
};

}  // namespace engine
