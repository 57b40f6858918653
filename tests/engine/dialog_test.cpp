/*
 * Puts a test between the engine and the local portal by answering the gateway address itself.
 * Each call is decoded and noted, and then lost, answered with a forged reply or forwarded to the
 * portal. The other helpers work the forms as a user would, by waiting, clicking and typing, and
 * so rely on the scripted clock being advanced between steps.
 */
#include "tests/engine/dialog_test.h"

#include "engine/engine_dictionary.h"
#include "runtime/display/movie_clip.h"

namespace support {
namespace {

constexpr double SETTLING_TIME = 1100;

}  // namespace

DialogTest::DialogTest() {
    delayReplies(0);
}

void DialogTest::delayReplies(double milliseconds) {
    headless.http().handle(
        rt::settings().gateway, [this](const rt::HttpRequest& request) { return relay(request); },
        milliseconds);
}

rt::HttpReply DialogTest::relay(const rt::HttpRequest& request) {
    const rt::RemotingCall call = rt::decodeRemotingCalls(request.body.value()).at(0);
    // Keeps what follows the first dot, so "scores.send" becomes "send". Without a dot, npos + 1
    // wraps to 0 and the whole name stays.
    const std::string method = call.operation.substr(call.operation.find('.') + 1);
    // Noted before the call can be lost or forged, so callsOf counts those calls too.
    calls_.emplace(method, call.arguments);
    if (method == lostMethod) return {"The line is down.", {}};
    if (!forgedReplies.has(method)) return host::ScriptedHttp::forward(request);
    // The forged reply carries the id of the call, by which the caller matches an answer to its
    // question.
    return {"", rt::encodeRemotingReplies({{call.id, false, forgedReplies[method]}})};
}

std::vector<rt::List> DialogTest::callsOf(std::string_view method) const {
    std::vector<rt::List> arguments;
    for (auto [call, end] = calls_.equal_range(method); call != end; ++call)
        arguments.push_back(call->second);
    return arguments;
}

void DialogTest::enterPassword(std::string_view nickname, std::string_view password) {
    choose("f_nickname.txt");
    // Selects whatever the field already holds, so that typing replaces it instead of adding to
    // it.
    press({.key = rt::Key::A, .control = true});
    type(nickname);
    press(rt::Key::Tab);
    type(password);
    press(rt::Key::Enter);
}

void DialogTest::choose(std::string_view path) {
    waitFor(path);
    advance(SETTLING_TIME);
    click(path);
}

void DialogTest::clickText(std::string_view text) {
    const auto fields = visibleOfType<rt::TextField>(rt::stage());
    // Searched from the back, so of several fields with the same text the last one listed is
    // clicked.
    const auto found = std::find_if(fields.rbegin(), fields.rend(),
                                    [&](const auto& field) { return field->text() == text; });
    ASSERT_NE(found, fields.rend()) << text << " is not among\n" << describeTree(rt::stage());
    click((*found)->boundsIn(rt::stage()).center());
}

void DialogTest::pick(std::string_view tab) {
    clickText(tab);
    advance(1500);
}

bool DialogTest::marked(const std::string& field) {
    return get<rt::MovieClip>(field + ".bg").currentFrame() == 2;
}

void DialogTest::expectAlert(int phrase) {
    waitFor("btn_ok");
    EXPECT_EQ(get<rt::TextField>("txt_info").text(), engine::EngineDictionary::getTranslationById(phrase));
}

}  // namespace support
