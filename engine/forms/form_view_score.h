#pragma once

#include "engine/forms/list_form.h"
#include "engine/gui/score_item.h"
#include "engine/gui/scroll_list.h"

namespace engine {

class ScoreList;

/// The leader board. It draws every list that the bus carries, and raises the player's choice of a board or a
/// filter there. Its skins are the forms' and the flags'.
class FormViewScore final : public ListForm {
public:
    FormViewScore(rt::Sprite& target, const Skins& skins) : ListForm(target, skins), flags_(*skins.back()) {}
    std::vector<std::string> art() const override { return {"Form8"}; }

private:
    void ini() override;
    void iniEvents() override;

    void handlerScoreListOnData(const ScoreList& list);
    void buildTabs(const rt::List& boards);
    void buildRows();
    void showRows(const rt::List& records);

    const SkinItem& flags_;
    std::string boardId_;
    std::string filter_;

    MultilanguageTextField* title_ = nullptr;
    MultilanguageSimpleButton* fullList_ = nullptr;
    std::shared_ptr<rt::Sprite> ownScorePanel_;
    std::shared_ptr<rt::Sprite> friendsPanel_;

    // Built when the first list arrives.
    std::shared_ptr<RadioGroup> boardTabs_;
    std::shared_ptr<RadioGroup> filterTabs_;
    std::shared_ptr<ScrollList> list_;
    std::vector<std::unique_ptr<ScoreItem>> podium_;
    std::unique_ptr<MyScoreItem> ownRow_;
};

}  // namespace engine
