#include "runtime/data/remoting_envelope.h"
#include "runtime/display/bitmap.h"
#include "runtime/net/loader.h"
#include "runtime/net/remoting_connection.h"
#include "tests/support/headless_test.h"

using namespace rt;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string GATEWAY = "https://portal.example/gateway";

class LoaderTest : public support::HeadlessTest {
protected:
    // Loads one address to its end and gives its text, or "failed". The checks on the way make
    // sure that the callback waits for a later turn and that the handle is inactive once it has
    // run.
    std::string textAt(const std::string& url) {
        std::string outcome = "waiting";
        const Subscription loading =
            loadText(url, [&](const auto& text) { outcome = text.value_or("failed"); });
        EXPECT_EQ(outcome, "waiting");
        advance(10);
        EXPECT_FALSE(loading.active());
        return outcome;
    }
};

class RemotingTest : public support::HeadlessTest {
protected:
    // The gateway sends a call's own arguments back under its id, as a result for "S.echo" and as
    // a fault for other operations. One handler thus serves both outcomes.
    RemotingTest() {
        headless.http().handle(GATEWAY, [](const HttpRequest& request) {
            EXPECT_EQ(request.contentType, "application/x-amf");
            const RemotingCall call = decodeRemotingCalls(request.body.value()).at(0);
            return HttpReply{"",
                             encodeRemotingReplies({{call.id, call.operation != "S.echo", call.arguments}})};
        });
    }

    // Replaces an earlier connection, so a test can try several gateways in turn.
    void connect(const std::string& gateway) {
        connection =
            std::make_unique<RemotingConnection>(gateway, [this](auto&) { heard.push_back("status"); });
    }

    void call(const std::string& operation) {
        connection->call(operation,
                         {[this](const Value& result) { heard.push_back("result " + result.toString()); },
                          [this](const Value& fault) { heard.push_back("fault " + fault.toString()); }},
                         {"a", 2});
    }

    std::unique_ptr<RemotingConnection> connection;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(LoaderTest, AnInstalledProgramReadsOnlyItsPackageAndTheWeb) {
    // The last two entries exist under the very names asked for below, so "failed" shows that such
    // paths are refused and not merely absent.
    headless.packagedFiles = {{"xml/a.xml", "packaged"}, {"../secret", "x"}, {"/etc/passwd", "x"}};
    // Answers web requests in general. An address wrongly sent to the web would come back as
    // "fetched", not "failed".
    headless.http().reply("", "fetched");
    // The query is dropped when looking in the package.
    EXPECT_EQ(textAt("xml/a.xml?1_2"), "packaged");
    for (const char* url : {"", "xml/b.xml", "../secret", "/etc/passwd", "file:///etc/passwd", "ftp://a/b"}) {
        EXPECT_EQ(textAt(url), "failed") << url;
    }
    EXPECT_EQ(textAt("https://a.example/b"), "fetched");
}

TEST_F(LoaderTest, InABrowserRelativeAddressesLieBesideTheApplication) {
    // The slashes in the query must not count as folders: the base is "/game/", not something
    // ending in "/x/".
    headless.playBrowser("https://a.example/game/app.wasm?from=/x/y");
    for (const char* url : {"xml/a.xml?1", "/b.xml", "//c.example/d"}) textAt(url);
    EXPECT_THAT(
        headless.http().requestedUrls(),
        ElementsAre("https://a.example/game/xml/a.xml?1", "https://a.example/b.xml", "https://c.example/d"));
}

TEST_F(LoaderTest, ImagesArriveDecodedOrNullOrNotAtAllOnceAbandoned) {
    // The last argument is the delay in milliseconds, which fixes the order of the widths below.
    headless.http().reply("https://a.example/good", BitmapData(3, 2, Color{}).encodePng(), 5);
    headless.http().reply("https://a.example/junk", "<html>", 10);
    headless.http().fail("https://a.example/gone", 15);
    std::vector<int> widths;
    const auto start = [&](const std::string& name) {
        return loadImage("https://a.example/" + name,
                         [&](auto image) { widths.push_back(image ? image->width() : 0); });
    };
    const Subscription kept[] = {start("good"), start("junk"), start("gone")};
    // Loads the same good image but gives it up at once; a second 3 in the list would mean that
    // its callback still ran.
    start("good").end();
    advance(100);
    EXPECT_THAT(widths, ElementsAre(3, 0, 0));
}

TEST_F(RemotingTest, DeliversResultsAndFaults) {
    connect(GATEWAY);
    call("S.echo");
    call("S.other");
    advance(10);
    EXPECT_THAT(heard, ElementsAre("result a,2", "fault a,2"));
}

// The four gateways send something that is no remoting reply, answer an id that was not asked for,
// cannot be reached, and have no address. Each must give one status, with neither a result nor a
// fault beside it.
TEST_F(RemotingTest, EveryOtherEndingIsOneStatusOnALaterTurn) {
    headless.http().reply(GATEWAY + "/junk", "<html>");
    headless.http().reply(GATEWAY + "/stray", encodeRemotingReplies({{"/99", false, 1}}));
    for (const std::string& gateway :
         {GATEWAY + "/junk", GATEWAY + "/stray", std::string("https://down.example"), std::string()}) {
        heard.clear();
        connect(gateway);
        call("S.echo");
        EXPECT_THAT(heard, IsEmpty());
        advance(10);
        EXPECT_THAT(heard, ElementsAre("status")) << gateway;
    }
}

TEST_F(RemotingTest, AHandlerMayDestroyTheConnection) {
    connect(GATEWAY);
    // The handler destroys the connection while it is delivering. The second call is already
    // waiting by then, and must end in silence: no result, fault or status.
    connection->call("S.echo", {[this](const Value&) { connection.reset(); }}, {});
    call("S.echo");
    advance(10);
    EXPECT_EQ(connection, nullptr);
    EXPECT_THAT(heard, IsEmpty());
}
