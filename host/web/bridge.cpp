/*
 * Carries calls to the script and messages back from it. An outgoing call becomes one JSON list
 * headed by the service name, with raw bytes beside it; an answer is announced by its size and
 * then copied into a buffer allocated here. Incoming messages enter through `receive`, which
 * routes a reply by its number and an event by its name, then runs the step registered for after
 * each message.
 */
#include "host/web/bridge.h"

#include <emscripten.h>

#include "host/web/imports.h"
#include "runtime/data/error.h"
#include "runtime/data/json.h"

namespace host::js {

namespace {

constexpr int NO_REPLY = 0;

std::map<int, std::function<void(const Outcome&)>> awaited;
std::map<std::string, std::function<void(const rt::Value&)>> handlers;
std::function<void()> afterMessage;

std::size_t send(std::string_view service, rt::List arguments, rt::ByteView bytes, int replyId) {
    arguments.insert(arguments.begin(), service);
    const std::string json = rt::toJson(std::move(arguments));
    return web_call(json.data(), json.size(), bytes.data(), bytes.size(), replyId);
}

/// A message's last byte tells what the rest is.
Outcome take(std::size_t size) {
    rt::Bytes content(size);
    web_take(content.data());
    // Needs a size of at least 1, for the kind is counted in it.
    const std::uint8_t kind = content.back();
    content.pop_back();
    // 'B' marks raw bytes and 'J' marks JSON; with any other kind the rest is an error text.
    if (kind == 'B') return {std::move(content), ""};
    if (kind == 'J') return {rt::parseJson(rt::asText(content)), ""};
    return {{}, std::string(rt::asText(content))};
}

void dispatch(int replyId, const Outcome& message) {
    // Taken out of the map before it runs, so the callback can start further requests without
    // touching its own entry.
    if (replyId != NO_REPLY) return awaited.extract(replyId).mapped()(message);
    const auto found = handlers.find(message.value["event"].textOr());
    if (found != handlers.end()) found->second(message.value["values"]);
}

/// One failed handler must not cost the player the level.
void guarded(const std::function<void()>& step) {
    try {
        if (step) step();
    } catch (const std::exception& error) {
        call("reportFailure", {error.what()});
    }
}

}  // namespace

rt::Value call(std::string_view service, rt::List arguments, rt::ByteView bytes) {
    Outcome outcome = take(send(service, std::move(arguments), bytes, NO_REPLY));
    if (!outcome.error.empty()) throw rt::Error(outcome.error);
    return std::move(outcome.value);
}

void request(std::string_view service, rt::List arguments, rt::ByteView bytes,
             std::function<void(const Outcome&)> done) {
    static int lastId = NO_REPLY;
    // Entered before sending, so the reply finds it. Numbers start at 1, as 0 asks for no reply.
    awaited[++lastId] = std::move(done);
    send(service, std::move(arguments), bytes, lastId);
}

void listen(const std::string& event, std::function<void(const rt::Value&)> handler) {
    handlers[event] = std::move(handler);
}

void afterEachMessage(std::function<void()> step) {
    afterMessage = std::move(step);
}

extern "C" EMSCRIPTEN_KEEPALIVE void receive(int replyId, std::size_t size) {
    guarded([=] { dispatch(replyId, take(size)); });
    guarded(afterMessage);
}

}  // namespace host::js
