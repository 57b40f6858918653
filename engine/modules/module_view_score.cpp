/*
 * Holds the board, the filter and the number of rows as variables and fetches scores through the
 * gateway. The first reply is raised as an event and then shown, and the module hears that event
 * itself to bring its variables in line with the answer.
 */
#include "engine/modules/module_view_score.h"

#include <cmath>

#include "engine/events/bus.h"
#include "engine/structure/score_list.h"

namespace engine {
namespace {

constexpr std::string_view BOARD_ID = "st_leader_board_id";
constexpr std::string_view FILTER = "st_filter";

}  // namespace

ModuleViewScore& EngineGlobal::module_view_score() {
    return single<ModuleViewScore>();
}

ModuleViewScore::ModuleViewScore()
    : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_view_score")) {
    addFunction("handlerOnCloseButton", [] { raiseClose(EngineCloseEvent::VIEW_SCORE_ON_CLOSE_BUTTON); });
    addFunction("handlerGetScoreFirst", [this](const rt::Value& reply) { handlerGetScoreFirst(reply); });
}

void ModuleViewScore::onActivate(const rt::Value& arguments) {
    const double rows = arguments[2].toNumber();
    variables_.set(BOARD_ID, arguments[0].optionalText());
    variables_.set(FILTER, arguments[1].optionalText());
    // An argument that gives no number falls back to the default, while 25 stays 25.
    variables_.set("n_amount", std::isnan(rows) ? GameGateway::DEFAULT_SCORE_ROWS : rows);
    PrototypeModule::onActivate(arguments);
}

void ModuleViewScore::iniEvents() {
    events_ += onEvent(EngineEvent::SCORE_LIST_ON_DATA,
                       [this](const rt::Value& list) { handlerScoreListOnData(list); });
    events_ += onEvent(EngineEvent::SCORE_LIST_CHANGE_FILTER,
                       [this](const rt::Value& filter) { reloadWith(FILTER, filter); });
    events_ += onEvent(EngineEvent::SCORE_LIST_CHANGE_LEADER_BOARD,
                       [this](const rt::Value& id) { reloadWith(BOARD_ID, id); });
    PrototypeModule::iniEvents();
}

void ModuleViewScore::handlerGetScoreFirst(const rt::Value& reply) {
    if (GameGateway::codeOf(reply) != GameGateway::NO_ERROR)
        return execute(":form:alert:set:error_get_score");
    // This also reaches `handlerScoreListOnData`, which is how the answered board and filter get
    // into the variables.
    raiseEvent(EngineEvent::SCORE_LIST_ON_DATA, reply[GameGateway::VALUE]);
    execute(":form:view_score:set:view_score");
}

// The server has the last word on what is shown, and a reload starts from that.
void ModuleViewScore::handlerScoreListOnData(const rt::Value& value) {
    const ScoreList list(value);
    variables_.set(FILTER, list.filter());
    // A list without a board id leaves the variable alone, so a reload keeps the board asked for.
    // The filter is overwritten every time.
    if (const auto id = list.boardId()) variables_.set(BOARD_ID, *id);
}

void ModuleViewScore::reloadWith(std::string_view variable, const rt::Value& choice) {
    // Only the picked variable changes: a new filter keeps the board, and a new board keeps the
    // filter.
    variables_.set(variable, choice);
    execute(":gateway:game:set:get_score");
}

}  // namespace engine
