#pragma once

#include "engine/forms/form.h"
#include "engine/gui/radio_group.h"
#include "engine/gui/score_item.h"
#include "engine/gui/scroll_list.h"

namespace engine {

class ScoreList;

/// The leader board. It draws every list that the bus carries, and raises the player's choice of a board or a
/// filter there. Its skins are the forms' and the flags'.
class FormViewScore final : public Form {
public:
    static constexpr std::string_view ON_CLICK_LOGIN = "on_click_login";

    FormViewScore(rt::Sprite& target, const Skins& skins) : Form(target, skins), flags_(*skins.back()) {}

private:
    struct SignInPanel {
        std::shared_ptr<rt::Sprite> clip;
        MultilanguageSimpleButton* button = nullptr;
    };

    void ini() override;
    void iniEvents() override;
    SignInPanel addSignInPanel(std::string_view name, int titlePhrase);

    void handlerScoreListOnData(const ScoreList& list);
    void buildTabs(const rt::List& boards);
    void buildRows();
    void showRows(const rt::List& records);
    void choose(std::string& current, const rt::Value& choice, std::string_view event);
    void liftShade();
    void lowerShade();

    const SkinItem& flags_;
    std::string boardId_;
    std::string filter_;

    MultilanguageTextField* title_ = nullptr;
    MultilanguageSimpleButton* fullList_ = nullptr;
    SignInPanel ownScorePanel_;
    SignInPanel friendsPanel_;
    /// Covers the tabs and the rows, and takes their clicks, while a list is loading.
    std::shared_ptr<rt::Sprite> shade_;
    rt::Subscription shadeFade_;

    // Built when the first list arrives.
    std::shared_ptr<RadioGroup> boardTabs_;
    std::shared_ptr<RadioGroup> filterTabs_;
    std::shared_ptr<ScrollList> list_;
    std::vector<std::unique_ptr<ScoreItem>> podium_;
    std::unique_ptr<MyScoreItem> ownRow_;
};

}  // namespace engine
