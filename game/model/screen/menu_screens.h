#pragma once

#include "framework/core/model/screen_model.h"
#include "game/model/level/expected_level.h"
#include "game/model/services.h"

// The screens whose behaviour is nearly all in the configuration.
namespace game {

class MainMenuScreen final : public framework::VerimondFrameworkScreenModel {
public:
    using VerimondFrameworkScreenModel::VerimondFrameworkScreenModel;
};

class IntroScreen final : public framework::VerimondFrameworkScreenModel {
public:
    using VerimondFrameworkScreenModel::VerimondFrameworkScreenModel;
};

class SelectScreen final : public framework::VerimondFrameworkScreenModel {
public:
    SelectScreen(const framework::VerimondFrameworkScreenStructure& screen, std::shared_ptr<rt::Sprite> view)
        : VerimondFrameworkScreenModel(screen, std::move(view)) {
        const auto help = _spriteView->getChildByName("tf_unlock_help");
        if (help && numberOf("unlock_type_3") == 1) help->setVisible(false);
    }

    /// Every mode begins at the first level.
    void runModel() override { firstLevel_ = expectLevel(1); }

private:
    rt::Subscription firstLevel_;
};

class ResultScreen final : public framework::VerimondFrameworkScreenModel {
public:
    using VerimondFrameworkScreenModel::VerimondFrameworkScreenModel;

    /// A configured text would keep the first play's total for ever.
    void iniModel() override {
        showNumber(*_spriteView, "tf_score", numberOf(numbered("total_score_", wholeNumberOf("type_game"))));
    }

    /// For a replay.
    void runModel() override { firstLevel_ = expectLevel(1); }

private:
    rt::Subscription firstLevel_;
};

}  // namespace game
