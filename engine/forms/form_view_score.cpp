/*
 * Draws a leader board from each list that arrives on the bus: the first records on a podium, the
 * others in a scrolling list and the player's own in a row apart. Only the fixed parts are made at
 * the start; tabs and rows wait for the first list, because the boards' names come with it. Later
 * lists refill the same podium, own row and scroll list. A choice of board or filter goes out as
 * an event, and the next list to arrive sets the current choice.
 */
#include "engine/forms/form_view_score.h"

#include <algorithm>

#include "api/links.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_links.h"
#include "engine/events/bus.h"
#include "engine/structure/score_list.h"
#include "runtime/data/number_text.h"

namespace engine {
namespace {

using Key = GameGateway;

constexpr int FULL_LIST_PHRASE = 175;
constexpr int MY_SCORE_PHRASE = 195;
constexpr int FRIENDS_SCORES_PHRASE = 200;

// The space between neighbours on the podium, in the form's units.
constexpr double PODIUM_GAP = 8;

}  // namespace

void FormViewScore::ini() {
    form_ = skinElement(skin_, "Form8");
    title_ = &addText("txt_title");
    fullList_ = &addButton("btn_view_full_score", FULL_LIST_PHRASE);
    ownScorePanel_ = addSignInPanel("mc_login", MY_SCORE_PHRASE);
    friendsPanel_ = addSignInPanel("mc_login2", FRIENDS_SCORES_PHRASE);
    ListForm::ini();
}

void FormViewScore::iniEvents() {
    ListForm::iniEvents();
    events_ += fullList_->onClick([this] {
        // Built at the click, not when the handler is bound, so the link leads to the board shown
        // at that moment.
        const std::string linkId = std::string(api::VerimondApiLinks::TO_GAME_SCORE) + "-" + boardId_;
        EngineGlobal::navigateTo(EngineLinks::getURL(linkId));
    });
    events_ += onEvent(EngineEvent::SCORE_LIST_ON_DATA,
                       [this](const rt::Value& list) { handlerScoreListOnData(ScoreList(list)); });
}

void FormViewScore::handlerScoreListOnData(const ScoreList& list) {
    liftShade();
    title_->setText(list.gameName());
    filter_ = list.filter();
    // A list that names no board leaves the current one in place.
    boardId_ = list.boardId().value_or(boardId_);

    // Runs once, and before the selects below, which need the groups. The tabs keep the boards of
    // the first list; those of later lists are not read.
    if (!list_) {
        buildTabs(list.boards());
        buildRows();
    }
    // These are the current choices already, so selecting them asks for nothing.
    boardTabs_->select(boardId_);
    filterTabs_->select(filter_);

    const bool signedIn = EngineGlobal::login;
    const bool withheld = !signedIn && filter_ == Key::SCORE_FILTER_MY_FRIENDS;
    // An empty list still has to go through showRows, which hides the podium and clears the rows
    // of the list before.
    showRows(withheld ? rt::List() : list.rows());
    fullList_->setVisible(!withheld);
    friendsPanel_->setVisible(withheld);
    ownScorePanel_->setVisible(!signedIn);
    ownRow_->skin()->setVisible(signedIn);
    if (signedIn) ownRow_->iniInfo(list.ownRow(), boardId_);
}

void FormViewScore::buildTabs(const rt::List& boards) {
    std::vector<RadioButton::Options> tabs;
    for (const rt::Value& board : boards)
        tabs.push_back({.value = board[Key::LB_ID], .text = board[Key::LB_NAME]});
    boardTabs_ = addMainTabs(tabs);
    // The handler has already set boardId_ from the same list, so the select that follows the
    // building counts as no change.
    followTabs(*boardTabs_, boardId_, EngineEvent::SCORE_LIST_CHANGE_LEADER_BOARD);

    filterTabs_ = RadioGroup::create(*form_, takePlaceholder(*form_, "mc_menu2"), {.textInset = 5});
    for (const std::string_view filter : Key::SCORE_FILTERS) {
        // A filter's name is also the name of its phrase in the dictionary, so a new filter needs
        // an entry there.
        const auto phrase = static_cast<int>(EngineDictionary::getIdByName(filter));
        filterTabs_->addRadioButton(skinElement(skin_, "RadioButtonSort"),
                                    {.value = filter, .textId = phrase});
    }
    followTabs(*filterTabs_, filter_, EngineEvent::SCORE_LIST_CHANGE_FILTER);
}

void FormViewScore::buildRows() {
    // Only the corner of the placeholder is used; the skin keeps its own size.
    const auto skinAt = [this](std::string_view className, std::string_view placeholder) {
        const rt::Rect place = takePlaceholder(*form_, placeholder);
        auto skin = skinElement(skin_, className);
        skin->setPosition(place.x, place.y);
        return skin;
    };
    list_ = ScrollList::create(*form_, takePlaceholder(*form_, "mc_list"), 0);
    for (const std::string_view placeholder : {"mc_si_1", "mc_si_2", "mc_si_3"}) {
        podium_.push_back(
            std::make_unique<ScoreItem>(form_.get(), skinAt("ScoreItem1", placeholder), flags_));
    }
    ownRow_ = std::make_unique<MyScoreItem>(form_.get(), skinAt("ScoreItem3", "mc_si_my"), flags_);
}

// Records are shown in the order given, with no sorting here. Needs buildRows first, since the
// step is measured on the first podium skin.
void FormViewScore::showRows(const rt::List& records) {
    const std::size_t winners = std::min(records.size(), podium_.size());
    const double step = podium_.front()->width() + PODIUM_GAP;
    // Centres the winners. The gap is added back because none follows the last one: in a form 600
    // wide with skins of 100, the step is 108, so three winners start at (600 - 324 + 8) / 2 = 142
    // and two at 196.
    double x = rt::roundHalfUp((formWidth_ - static_cast<double>(winners) * step + PODIUM_GAP) / 2);
    // Goes over all the podium, not just the winners, so that a shorter list hides the places it
    // leaves empty.
    for (std::size_t place = 0; place < podium_.size(); ++place, x += step) {
        podium_[place]->skin()->setVisible(place < winners);
        podium_[place]->skin()->setX(x);
        if (place < winners) podium_[place]->iniInfo(records[place]);
    }

    list_->clear();
    // Goes on where the podium stopped: of ten records, indexes 3 to 9 become rows, and of two,
    // none.
    for (std::size_t place = winners; place < records.size(); ++place) {
        auto row = std::make_shared<ScoreItem>(nullptr, skinElement(skin_, "ScoreItem2"), flags_);
        row->iniInfo(records[place]);
        list_->addItem(std::move(row));
    }
}

}  // namespace engine
