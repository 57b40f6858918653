#pragma once

#include <functional>

#include "runtime/data/value.h"

// Messages between the program and its script (js/bridge.js). Values travel as JSON, bytes as they are.
namespace host::js {

/// Calls a service, which gets `bytes` after its arguments. Throws `rt::Error` when the service throws.
rt::Value call(std::string_view service, rt::List arguments = {}, rt::ByteView bytes = {});

struct Outcome {
    rt::Value value;
    /// Empty on success.
    std::string error;
};

/// The same for a service that takes its time; `done` runs on a later turn.
void request(std::string_view service, rt::List arguments, rt::ByteView bytes,
             std::function<void(const Outcome&)> done);

/// Events and outcomes never arrive while the program is running.
void listen(const std::string& event, std::function<void(const rt::Value& arguments)> handler);
/// Runs after each of them, even one whose handler failed.
void afterEachMessage(std::function<void()> step);

}  // namespace host::js
