/*
 * Fills the skin of a leader board row from one record. `iniInfo` stores the record and the board,
 * then calls the virtual `updateSkin`, so each kind of row decides what it draws through the
 * shared `showPlayer` and `showResult`. The player's own row takes name and picture from the user
 * profile instead of the record, and shows its share label and buttons only when the record has a
 * score.
 */
#include "engine/gui/score_item.h"

#include "api/links.h"
#include "engine/engine_global.h"
#include "engine/engine_links.h"
#include "engine/gallery/gallery_manager.h"
#include "engine/gui/skin_pieces.h"
#include "engine/query.h"
#include "engine/remoting/game_gateway.h"
#include "engine/structure/structure_profile.h"
#include "runtime/data/text.h"

namespace engine {
namespace {

using Key = GameGateway;

constexpr int SHARE_PHRASE = 197;

}  // namespace

ScoreItem::ScoreItem(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin, const SkinItem& flags)
    : PrototypeGUIElement(host, std::move(skin)), flags_(flags), time_(textOf(*skin_, "time")) {}

void ScoreItem::iniInfo(rt::Value record, std::string boardId) {
    record_ = std::move(record);
    boardId_ = std::move(boardId);
    updateSkin();
}

void ScoreItem::updateSkin() {
    showPlayer(record_[Key::SC_USER_NICKNAME].textOr(), record_[Key::SC_USER_AVATAR_40x40].textOr());
    showResult();
    time_.setText(record_[Key::SC_TIME]);

    const double place = record_[Key::SC_RATING].toNumber();
    const auto medal = clipOf(*skin_, "medal");
    // Places 1 to 3 are also the numbers of the medal's frames. Another place, even 2.5, hides the
    // clip, so the cast below loses nothing.
    medal->setVisible(place == 1 || place == 2 || place == 3);
    if (medal->visible()) medal->gotoAndStop(static_cast<int>(place));

    const auto flag = clipOf(*skin_, "flag");
    // Every update adds a flag, so a row filled twice would otherwise carry both.
    flag->removeChildren();
    flag->addChild(flags_.getElementByClassName(rt::toUpper(record_[Key::SC_COUNTRY].textOr())));
}

void ScoreItem::showPlayer(const std::string& nickname, const std::string& avatarAddress) {
    textOf(*skin_, "user_name")->setText(nickname);
    if (const auto avatar = skin_->getChildByName<rt::Sprite>("avatar")) {
        // A row that is used again must not show its last player's picture while this one loads.
        avatar->removeChildren();
        EngineGlobal::gallery_manager().getImage(avatar, avatarAddress);
    }
}

void ScoreItem::showResult() {
    textOf(*skin_, "score")->setText(record_[Key::SC_SCORE].textOr());
    textOf(*skin_, "index")->setText("# " + record_[Key::SC_RATING].textOr());
}

// The base is built first and `skin` is moved into it, so the label has to be found through
// `skin_`.
MyScoreItem::MyScoreItem(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin, const SkinItem& flags)
    : ScoreItem(host, std::move(skin), flags), shareLabel_(textOf(*skin_, "share"), SHARE_PHRASE) {
    addShareButton("btn_twitter", api::VerimondApiLinks::SHARE_TWITTER);
    addShareButton("btn_facebook", api::VerimondApiLinks::SHARE_FACEBOOK);
    addShareButton("btn_myspace", api::VerimondApiLinks::SHARE_MYSPACE);
}

void MyScoreItem::addShareButton(std::string_view name, std::string_view linkId) {
    shareButtons_.push_back(std::make_unique<MultilanguageSimpleButton>(clipOf(*skin_, name)));
    // The board is read at the click, since the buttons are made before `iniInfo` has set it.
    // `linkId` is kept as a view, so its text must outlive the button.
    events_ += shareButtons_.back()->onClick([this, linkId] {
        EngineGlobal::navigateTo(withQuery(EngineLinks::getURL(linkId), {{"leader_board", boardId_}}));
    });
}

void MyScoreItem::updateSkin() {
    const StructureProfile& player = EngineGlobal::user_profile();
    showPlayer(player.nickname(), player.avatar_40x40());

    // A score of 0 is still a score; only a null or missing one hides the sharing.
    const bool hasScore = !record_[Key::SC_SCORE].isNullish();
    if (hasScore) {
        showResult();
    } else {
        textOf(*skin_, "score")->setText("...");
        textOf(*skin_, "index")->setText("#...");
    }
    shareLabel_.setVisible(hasScore);
    for (const auto& button : shareButtons_) button->setVisible(hasScore);
}

}  // namespace engine
