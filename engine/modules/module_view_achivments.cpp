/*
 * Gets the medal list in steps: wait for the save result, fetch the list, pass the parsed medals
 * on as an event, then show the form. A change of tab joins in at the fetch. The subscription to
 * the save result lives outside `events_`, so `clearEvents` has to end it separately.
 */
#include "engine/modules/module_view_achivments.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/structure/structure_achivment.h"

namespace engine {
namespace {

constexpr std::string_view TAB = "st_tab_id";
constexpr std::string_view FETCH_LIST = ":gateway:game:set:get_achivments";
constexpr std::string_view SHOW_ALERT = ":form:alert:set:error_remoting_get_achivments";

}  // namespace

ModuleViewAchivments& EngineGlobal::module_view_achivments() {
    return single<ModuleViewAchivments>();
}

ModuleViewAchivments::ModuleViewAchivments()
    : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_view_achivments")) {
    // Set on construction and not on activation, which lets the last tab survive a closing.
    variables_.set(TAB, GameGateway::ACHIVMENT_FILTER_ALL);
    addFunction("handlerOnCloseButton", [] { raiseClose(EngineCloseEvent::VIEW_ACHIVMENTS_CLOSE_BUTTON); });
    addFunction("saveTakedAchivments", [this] { saveTakedAchivments(); });
    addFunction("handlerRemotingGetAchivments",
                [this](const rt::Value& reply) { handlerRemotingGetAchivments(reply); });
}

void ModuleViewAchivments::iniEvents() {
    events_ += onEvent(EngineEvent::ACHIVMENT_LIST_CHANGE_TAB, [this](const rt::Value& tab) {
        variables_.set(TAB, tab);
        execute(FETCH_LIST);
    });
    PrototypeModule::iniEvents();
}

void ModuleViewAchivments::clearEvents() {
    saveResult_.end();
    PrototypeModule::clearEvents();
}

// The medal module answers every sign-in on the next frame, so this is never too late.
void ModuleViewAchivments::saveTakedAchivments() {
    saveResult_ = onEvent(EngineEvent::SAVE_ACHIVMENT_LIST_RESULT,
                          [this](const rt::Value& result) { handlerSaveResult(result); });
}

void ModuleViewAchivments::handlerSaveResult(const rt::Value& result) {
    // Ended at the first answer, so that a later save result does not fetch the list again.
    saveResult_.end();
    switch (GameGateway::codeOf(result)) {
        case GameGateway::NO_ERROR: return execute(FETCH_LIST);
        case GameGateway::SESSION_ERROR:
            return execute(":module:login:set:login_for_view_friends_achivments");
        default: return execute(SHOW_ALERT);
    }
}

void ModuleViewAchivments::handlerRemotingGetAchivments(const rt::Value& reply) {
    if (GameGateway::codeOf(reply) != GameGateway::NO_ERROR) return execute(SHOW_ALERT);

    const rt::Value& value = reply[GameGateway::VALUE];
    rt::List medals;
    for (const rt::Value& entry : value[GameGateway::ACHIVMENTS].list()) {
        // Entries that are not maps are skipped: a map, a null and another map give two medals.
        if (entry.isMap()) medals.emplace_back(std::make_shared<StructureAchivment>(entry));
    }
    // The filter named in the reply wins; without one, the tab chosen last is passed on.
    const std::string tab = value[GameGateway::ACHIVMENTS_SORT].textOr(variables_[TAB].toString());
    raiseEvent(EngineEvent::VIEW_ACHIVMENT_LIST_ON_DATA,
               rt::Map{{"value", std::move(medals)}, {"filter", tab}, {"error", GameGateway::NO_ERROR}});
    // After a change of tab the form may still be shown, and then `showForm` returns at once. The
    // event above is what carries the new medals in that case.
    execute(":form:view_achivments:set:view_achivments");
}

}  // namespace engine
