/*
 * Holds the game's medals, announces those the game unlocks and reports them to the server.
 * Unlocks wait in a queue until the list is in, and one request runs at a time: `sendNext` starts
 * a due resend or the next unlock, and each reply or error to it calls `endRequest`, which calls
 * `sendNext` again. A medal is `showed` once announced here and `taken` once the server confirms
 * it. Those in between are what a login sends again.
 */
#include "engine/modules/module_achivments.h"

#include <algorithm>

#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/forms/form_achivments.h"
#include "engine/modules/module_game_info.h"
#include "engine/remoting/game_gateway.h"

namespace engine {
namespace {

constexpr std::string_view NOTICES = ":form:achivments";

/// What a successful reply holds; undefined after a refusal.
rt::Value valueOf(const rt::Value& reply) {
    return GameGateway::codeOf(reply) == GameGateway::NO_ERROR ? reply[GameGateway::VALUE] : rt::Value();
}

/// Null when the server's key object does not decode.
rt::Value keyOf(const StructureAchivment& medal) {
    return EngineGlobal::unpackProperty(medal.secure_key_obj(),
                                        EngineGlobal::getAchivmentKeyName(medal.id()));
}

void reportResend(const rt::Value& confirmed, const rt::Value& error) {
    raiseEvent(EngineEvent::SAVE_ACHIVMENT_LIST_RESULT, rt::Map{{"value", confirmed}, {"error", error}});
}

}  // namespace

ModuleAchivments& EngineGlobal::module_achivments() {
    return single<ModuleAchivments>();
}

ModuleAchivments::ModuleAchivments()
    : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_achivments")) {
    addFunction("handlerRemotingGetAchivments",
                [this](const rt::Value& reply) { setList(valueOf(reply)[GameGateway::ACHIVMENTS].list()); });
    // A failed list still goes through `setList`, so the module becomes ready with no medals
    // instead of holding its queue for ever.
    addFunction("handlerErrorRemotingGetAchivments", [this] { setList({}); });
    addFunction("handlerRemotingTakeAchivments", [this](const rt::Value& reply) {
        // Has to come before `endRequest`, which may start a resend at once and would send the
        // medals just confirmed again.
        updateTakenAchivments(valueOf(reply).list());
        endRequest();
    });
    // The medal stays `showed` but not `taken`, so the resend after the next login includes it.
    addFunction("handlerErrorRemotingTakeAchivments", [this] { endRequest(); });
    addFunction("handlerRemotingTakeAchivmentsAfterLogin", [this](const rt::Value& reply) {
        updateTakenAchivments(valueOf(reply).list());
        // The raw value is reported along with the code, even after a refusal, while medals are
        // updated from a successful reply alone.
        reportResend(reply[GameGateway::VALUE], GameGateway::codeOf(reply));
        endRequest();
    });
    addFunction("handlerErrorRemotingTakeAchivmentsAfterLogin", [this] {
        reportResend(nullptr, RemotingEngineEvent::ERROR);
        endRequest();
    });
}

void ModuleAchivments::onActivate(const rt::Value& /*arguments*/) {
    lifelongEvents_ += onEvent(EngineEvent::USER_IS_LOGINED, [this] {
        lifelongEvents_ += EngineGlobal::enterFrameCall([this] { saveTakenAchivments(); });
    });
    lifelongEvents_ +=
        whenReady(EngineGlobal::module_game_info().loaded(), EngineEvent::GAME_INFO_ON_DATA, [this] {
            // A game without medals skips the base activation but is still marked as ready, so
            // whoever waits for the list gets the event.
            if (EngineGlobal::module_game_info().achivments()) {
                PrototypeModule::onActivate({});
            } else {
                setList({});
            }
        });
}

void ModuleAchivments::handlerCloseFormTopPrority() {
    // Only the notices give way, until the next one: a request in flight must still be heard.
    container_->removeFromParent();
}

void ModuleAchivments::handlerStageResize() {
    // The container's origin lies on the stage's bottom edge, so it has to move whenever the
    // height changes.
    container_->setPosition(0, EngineGlobal::stage().stageHeight());
}

void ModuleAchivments::setList(const rt::List& entries) {
    for (const rt::Value& entry : entries) medals_.emplace_back(entry);
    if (!medals_.empty()) {
        const auto notices = getFormByID<FormAchivments>(NOTICES);
        notices->activateForm();
        notices->takeAchivments(medals_);
    }
    // Set before `sendNext`, which leaves the queue alone until then.
    initialized_ = true;
    raiseEvent(EngineEvent::ACHIVMENT_LIST_ON_DATA);
    sendNext();
}

rt::List ModuleAchivments::getAchivmentsList() const {
    rt::List list;
    for (const StructureAchivment& medal : medals_) {
        // "unlocked" follows the server's confirmation, so a medal announced a moment ago still
        // reads as locked.
        list.push_back(rt::Map{{"id", medal.id()},
                               {"name", medal.name()[EngineDictionary::ENG]},
                               {"desc", medal.description()[EngineDictionary::ENG]},
                               {"image", medal.image()},
                               {"point", medal.point()},
                               {"unlocked", medal.taken()}});
    }
    return list;
}

void ModuleAchivments::takeAchivment(const std::string& id, const std::string& /*name*/, double value) {
    // Queued first, as the list may not be in yet or a request may be running. An id that is not
    // on the list is dropped at its turn.
    queue_.push_back({id, value});
    sendNext();
}

void ModuleAchivments::saveTakenAchivments() {
    // A flag, not a second request: several logins during one request lead to a single resend.
    resendDue_ = true;
    sendNext();
}

void ModuleAchivments::sendNext() {
    // The flag is cleared only when nothing is in flight; otherwise it stays due for the next
    // call. A resend goes ahead of the queue.
    if (!inFlight_ && std::exchange(resendDue_, false)) resend();
    // Goes on past unlocks that send nothing. With a taken medal, a new one and another in the
    // queue, the first is dropped, the second is sent and the third waits for its reply.
    while (initialized_ && !inFlight_ && !queue_.empty()) {
        const Unlock next = std::move(queue_.front());
        queue_.pop_front();
        unlock(next);
    }
}

void ModuleAchivments::unlock(const Unlock& unlock) {
    const auto medal = std::find_if(medals_.begin(), medals_.end(), [&](const StructureAchivment& listed) {
        return listed.id() == unlock.id;
    });
    // Each medal is announced once. One without a key is not shown either, as it could not be
    // reported.
    if (medal == medals_.end() || medal->taken() || medal->showed() || keyOf(*medal).isNullish()) return;

    medal->setShowed(1);
    // `send` reads the value from the medal, and a later resend finds it there too.
    medal->setValue(unlock.value);
    send(":gateway:game:set:take_achivments", {&*medal});
    // Puts the container back if `handlerCloseFormTopPrority` has removed it.
    EngineGlobal::stage().addChild(container_);
    getFormByID<FormAchivments>(NOTICES)->takeAchivment(*medal);
}

void ModuleAchivments::resend() {
    std::vector<const StructureAchivment*> unconfirmed;
    for (const StructureAchivment& medal : medals_) {
        if (medal.showed() && !medal.taken()) unconfirmed.push_back(&medal);
    }
    // With nothing to send, the result is still raised, and no request is marked as running, so
    // the queue can move on.
    if (unconfirmed.empty()) return reportResend(rt::List(), GameGateway::NO_ERROR);
    send(":gateway:game:set:take_achivments_after_login", unconfirmed);
}

void ModuleAchivments::send(std::string_view action, const std::vector<const StructureAchivment*>& medals) {
    rt::List payload;
    rt::List keys;
    for (const StructureAchivment* medal : medals) {
        payload.push_back(rt::Map{{"id", medal->id()}, {"value", medal->value()}});
        // The two lists run in parallel: a key belongs to the medal at the same index.
        keys.push_back(keyOf(*medal));
    }
    variables_.set("arr_taken_achivments", std::move(payload));
    variables_.set("arr_taken_achivments_keys", std::move(keys));
    // Set before the action runs, so that a reply arriving during the call is not followed by a
    // flag that nothing clears.
    inFlight_ = true;
    execute(action);
}

void ModuleAchivments::endRequest() {
    inFlight_ = false;
    sendNext();
}

void ModuleAchivments::updateTakenAchivments(const rt::List& confirmed) {
    for (const rt::Value& entry : confirmed) {
        const auto medal =
            std::find_if(medals_.begin(), medals_.end(), [&](const StructureAchivment& listed) {
                // Medals already taken are passed over, so a repeated confirmation raises no
                // second event.
                return !listed.taken() && listed.id() == entry[GameGateway::ACH_ID].toString();
            });
        if (medal == medals_.end()) continue;
        medal->setTaken(1);
        raiseEvent(EngineEvent::TAKE_ACHIVMENT, medal->id());
    }
}

}  // namespace engine
