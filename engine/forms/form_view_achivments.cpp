/*
 * Draws medal lists as they arrive on the bus and sends the player's choice of tab back over it. A
 * choice lowers the shade and raises an event; the next list to arrive lifts the shade, moves the
 * tabs to its own filter and replaces the rows. The tab shown therefore follows the list drawn,
 * even when that list was not asked for here.
 */
#include "engine/forms/form_view_achivments.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/gui/achivment_item.h"

namespace engine {
namespace {

constexpr std::string_view ALL = GameGateway::ACHIVMENT_FILTER_ALL;
constexpr std::string_view MINE = GameGateway::ACHIVMENT_FILTER_MY;
constexpr std::string_view FRIENDS = GameGateway::ACHIVMENT_FILTER_FRIENDS;

constexpr int TITLE_PHRASE = 199;
constexpr int ALL_PHRASE = 201;
constexpr int FRIENDS_PHRASE = 202;
constexpr int MINE_PHRASE = 203;

}  // namespace

void FormViewAchivments::ini() {
    form_ = skinElement(skin_, "Form11");
    addText("txt_title", TITLE_PHRASE);
    list_ = ScrollList::create(*form_, takePlaceholder(*form_, "mc_list"), 0);
    signInPanel_ = addSignInPanel("mc_login", ALL_PHRASE);
    tabs_ = addMainTabs({{.value = FRIENDS, .textId = FRIENDS_PHRASE},
                         {.value = MINE, .textId = MINE_PHRASE},
                         {.value = ALL, .textId = ALL_PHRASE}});
    // Comes after form_ is set, because the base looks for its shade inside form_.
    ListForm::ini();
}

void FormViewAchivments::iniEvents() {
    ListForm::iniEvents();
    followTabs(*tabs_, tab_, EngineEvent::ACHIVMENT_LIST_CHANGE_TAB);
    events_ += onEvent(EngineEvent::VIEW_ACHIVMENT_LIST_ON_DATA,
                       [this](const rt::Value& data) { handlerListOnData(data); });
}

void FormViewAchivments::handlerListOnData(const rt::Value& data) {
    liftShade();
    // Stored before the select below: followTabs ignores a choice equal to tab_, and with the old
    // value still there each arriving list would lower the shade and ask again.
    tab_ = data["filter"].textOr();
    // It is the current choice already, so selecting it asks for nothing.
    tabs_->select(tab_);

    // Signed out, the player gets the panel over an empty list for these two filters, whatever
    // rows the data holds. ALL is drawn for everyone.
    const bool withheld = !EngineGlobal::login && (tab_ == MINE || tab_ == FRIENDS);
    signInPanel_->setVisible(withheld);
    list_->clear();
    if (!withheld) addRows(data["value"].list());
}

void FormViewAchivments::addRows(const rt::List& medals) {
    // The name serves twice: a friends' row is skin "AssetAchivmentItem2" under the name
    // "AchivmentItem2".
    const std::string rowClass = tab_ == FRIENDS ? "AchivmentItem2" : "AchivmentItem";
    for (const rt::Value& entry : medals) {
        auto medal = entry.as<StructureAchivment>();
        // The list for MINE may hold medals not yet taken, and they get no row.
        if (tab_ == MINE && medal->taken() == 0) continue;
        auto row = skinElement(skin_, "Asset" + rowClass, rowClass);
        list_->addItem(std::make_shared<AchivmentItem>(nullptr, std::move(row), std::move(medal)));
    }
}

}  // namespace engine
