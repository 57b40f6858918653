#pragma once

#include "engine/gui/multilanguage_simple_button.h"
#include "engine/gui/prototype_gui_element.h"
#include "engine/skins/skin_item.h"

namespace engine {

/// One entry of a leader board. It draws whichever of "index", "medal", "avatar", "flag", "user_name", "time"
/// and "score" its skin has.
class ScoreItem : public PrototypeGUIElement {
public:
    ScoreItem(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin, const SkinItem& flags);

    void iniInfo(rt::Value record, std::string boardId = {});

protected:
    virtual void updateSkin();
    void showPlayer(const std::string& nickname, const std::string& avatarAddress);
    void showResult();

    rt::Value record_;
    std::string boardId_;

private:
    const SkinItem& flags_;
    MultilanguageTextField time_;
};

/// The signed-in player's own row, with buttons that share the board once they have a score on it.
class MyScoreItem final : public ScoreItem {
public:
    MyScoreItem(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin, const SkinItem& flags);

private:
    void updateSkin() override;
    void addShareButton(std::string_view name, std::string_view linkId);

    MultilanguageTextField shareLabel_;
    std::vector<std::unique_ptr<MultilanguageSimpleButton>> shareButtons_;
};

}  // namespace engine
