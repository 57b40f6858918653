#pragma once

#include "runtime/data/value.h"
#include "runtime/events/event.h"

namespace engine {

/// The shape of every event of the engine.
class ValueEvent : public rt::Event {
public:
    explicit ValueEvent(std::string_view type, rt::Value value = nullptr)
        : rt::Event(type), value(std::move(value)) {}

    rt::Value value;
};

}  // namespace engine
