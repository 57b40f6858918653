#pragma once

#include <map>
#include <string>
#include <vector>

#include "api/actions.h"
#include "api/events.h"
#include "api/portal_engine.h"
#include "runtime/data/class_registry.h"

namespace support {

/// The engine's side of the bridge: it records its commands, gives scripted answers and echoes the switches.
class FakeEngine : public api::PortalEngine {
public:
    /// Makes a new one the engine of an installed program.
    static std::shared_ptr<FakeEngine> install() {
        const auto engine = std::make_shared<FakeEngine>();
        rt::registerClass<api::PortalEngine>(CLASS_NAME, [engine] { return engine; });
        return engine;
    }

    rt::Value action(rt::List arguments) override {
        using Actions = api::VerimondApiActions;
        using Event = api::VerimondApiEvent;
        commands.push_back(arguments);
        const std::string command = arguments.at(0).toString();
        if (command == Actions::SET_LANGUAGE) send(Event::LANGUAGE_ON_CHANGE, arguments.at(1));
        if (command == Actions::SET_SOUND) send(Event::SOUND_ON_CHANGE, arguments.at(1));
        if (command == Actions::SET_MUSIC) send(Event::MUSIC_ON_CHANGE, arguments.at(1));
        return answers[command];
    }

    void send(std::string_view type, rt::Value value = nullptr, int errorId = api::ErrorId::NONE) {
        api::VerimondApiInternalEvent event(api::VerimondApiInternalEvent::ENGINE_SEND_MESSAGE);
        event.message.emplace(type, std::move(value), errorId);
        dispatchEvent(event);
    }

    void raise(std::string_view type, rt::Value value) {
        api::VerimondApiInternalEvent event(type);
        event.value = std::move(value);
        dispatchEvent(event);
    }

    /// What the start-up screen's play button does.
    void finishStart() {
        raise(api::VerimondApiInternalEvent::ENGINE_MODAL_FORM, 0);
        send(api::VerimondApiEvent::API_INITIALISED);
    }

    std::vector<rt::List> commands;
    std::map<std::string, rt::Value> answers;
};

}  // namespace support
