/*
 * Fetches the set, level, avatar and challenge that the page may name, all by one path. Each
 * subclass only supplies a page parameter, a gateway call, a reply type and a ready event. The
 * base waits for the site list, sends the call and brings success and failure alike to `finish`,
 * where the virtual `keep` stores the item before the ready event goes out.
 */
#include "engine/modules/fetch_modules.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/module_site_list.h"

namespace engine {

using Reply = RemotingGameEvent;

void FetchModule::iniEvents() {
    // The value of a transport error has no code, so it counts as a refusal.
    for (const std::string_view type : {kind_.replyType, Reply::ERROR}) {
        events_ += gateway_.addEventListener<ValueEvent>(type, [this](const ValueEvent& reply) {
            raiseEvent(EngineEvent::ENGINE_REQUEST_STOP);
            // A reply with any other code ends like a missing item, with null.
            const bool found = GameGateway::codeOf(reply.value) == GameGateway::NO_ERROR;
            finish(found ? reply.value[GameGateway::VALUE] : nullptr);
        });
    }
}

void FetchModule::startAction() {
    const std::string id = EngineGlobal::page_params()[kind_.parameter].textOr();
    // Without the parameter `id_` stays unset and no call is made.
    if (id.empty()) return finish(nullptr);

    // The callback may run long after this method returns, so the id has to live in the member. It
    // is read when the call goes out.
    id_ = id;
    // The call is signed for the site, which only the site list can name.
    events_ += whenReady(EngineGlobal::module_site_list().loaded(), EngineEvent::SITE_LIST_ON_DATA,
                         [this] { (gateway_.*kind_.request)(id_); });
}

void FetchModule::finish(const rt::Value& item) {
    // With the listeners gone, a later reply cannot finish the module a second time.
    events_.clear();
    const rt::Value kept = keep(item);
    // The data and this flag are set before the event, so its listeners can already use the
    // accessors.
    initialized_ = true;
    raiseEvent(kind_.readyEvent, kept);
}

rt::Value FetchModule::keep(const rt::Value& item) {
    data_ = item.optionalText();
    return data_;
}

rt::Value FetchModule::unpackedValue() const {
    return data_ ? EngineGlobal::unpackProperty(*data_, "value") : nullptr;
}

ModuleGetSet& EngineGlobal::module_get_set() {
    return single<ModuleGetSet>();
}

ModuleGetSet::ModuleGetSet()
    : FetchModule({"set", &GameGateway::getSet, Reply::GET_SET, EngineEvent::SET_INITIALIZED}) {}

ModuleGetLevel& EngineGlobal::module_get_level() {
    return single<ModuleGetLevel>();
}

ModuleGetLevel::ModuleGetLevel()
    : FetchModule({LEVEL_ID, &GameGateway::getLevel, Reply::GET_LEVEL, EngineEvent::LEVEL_INITIALIZED}) {}

rt::Value ModuleGetLevel::keep(const rt::Value& item) {
    // The level comes wrapped in a record, unlike the plain item that the base expects.
    return FetchModule::keep(item[GameGateway::LEVEL]);
}

ModuleGetAvatar& EngineGlobal::module_get_avatar() {
    return single<ModuleGetAvatar>();
}

ModuleGetAvatar::ModuleGetAvatar()
    : FetchModule({"avatar", &GameGateway::getAvatar, Reply::GET_AVATAR, EngineEvent::AVATAR_INITIALIZED}) {
    // Stands only until the fetch ends, as `keep` overwrites it even when no avatar came.
    data_ = EngineGlobal::UNSET;
}

ModuleGetChallenge& EngineGlobal::module_get_challenge() {
    return single<ModuleGetChallenge>();
}

ModuleGetChallenge::ModuleGetChallenge()
    : FetchModule({"challenge", &GameGateway::getChallenge, Reply::GET_CHALLENGE,
                   EngineEvent::CHALLENGE_INITIALIZED}) {}

rt::Value ModuleGetChallenge::keep(const rt::Value& item) {
    // Refills the one object instead of replacing it, so references from `challenge()` stay valid.
    challenge_->fromObject(item.map());
    return challenge_;
}

}  // namespace engine
