/*
 * Runs host::CurlHttp against servers on the loopback address and checks its replies, redirects,
 * refusals, time-outs and cancelling. Most tests go through fetch(), which sends one request,
 * waits for the callback and returns the reply; a failure arrives as text in reply.error. The
 * fixture's server already listens when the constructor's body adds the handlers, so requests may
 * go out only after that. Tests of slowness first shorten httpTimeout, which lets the slow
 * handlers finish within seconds.
 */
#include "host/native/curl_http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <future>

#include "host/native/native_codecs.h"
#include "runtime/data/settings.h"

using httplib::Request;
using httplib::Response;
using rt::asText;
using testing::HasSubstr;

namespace {

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    // Members are initialised in the order of their declaration: the port is bound before the
    // thread listens on it, so port_ must stay above thread_. The loop then waits until the server
    // runs, as a stop() before that would have no effect.
    explicit Serving(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Ends listen_after_bind(); the jthread's own destructor then joins, which without the stop
    // would wait for ever.
    ~Serving() { server_.stop(); }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

std::unique_ptr<httplib::SSLServer> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, rt::asBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key, so no
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, and named after the address that is fetched, so
    // that neither date nor name is the ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class CurlHttpTest : public testing::Test {
protected:
    // 1,310,720 bytes, which /steady sends as 20 chunks of 65,536, one every 50 ms.
    static constexpr std::size_t STEADY_SIZE = std::size_t{20} << 16;
    static constexpr const char* BINARY = "application/octet-stream";

    CurlHttpTest() {
        host::installNativeCodecs();
        // Clients hang up on some replies halfway, and a write to a closed socket would otherwise
        // end the test process.
        std::signal(SIGPIPE, SIG_IGN);
        // Joins method, type and body with blanks, so a GET with neither type nor body reads "GET"
        // and two blanks.
        const auto echo = [](const Request& request, Response& response) {
            response.body =
                request.method + ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
        };
        server.set_keep_alive_max_count(1);
        server.Get("/echo.*", echo).Post("/echo", echo);
        // Status 307 makes the client repeat the method and the body, so /echo must receive the
        // POST unchanged.
        server.Post("/moved", [](auto&, Response& response) { response.set_redirect("/echo", 307); });
        server.Get("/loop", [](auto&, Response& response) { response.set_redirect("/loop"); });
        server.Get("/to", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("url"));
        });
        server.Get("/broken", [](auto&, Response& response) { response.status = 500; });
        // Holds the reply back until the fixture's destructor sets the promise. A promise gives
        // out its future once, so a test can fetch this path one time only.
        server.Get("/stall", [this](auto&, auto&) { testEnded.get_future().wait(); });
        // A byte at a time, each well within the time-out. Of a type that the server does not compress, which
        // would hold the bytes back.
        server.Get("/drip", [](auto&, Response& response) {
            response.set_chunked_content_provider(BINARY, [](std::size_t offset, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // The offset counts the bytes sent so far: after 100 single bytes, done() ends the
                // reply. That last call must still return true, since false would break the
                // connection off.
                if (offset == 100) sink.done();
                return offset == 100 || sink.write("x", 1);
            });
        });
        server.Get("/steady", [](auto&, Response& response) {
            response.set_chunked_content_provider(BINARY, [](std::size_t offset, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (offset == STEADY_SIZE) sink.done();
                const std::string chunk(STEADY_SIZE / 20, 'x');
                return offset == STEADY_SIZE || sink.write(chunk.data(), chunk.size());
            });
        });
        // Does not call done(), so the reply goes on until a write fails because the client has
        // left.
        server.Get("/endless", [](auto&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(1 << 16, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
    }
    // Runs before the members are destroyed. Serving's destructor joins the server's thread, which
    // could not finish while /stall still waits.
    ~CurlHttpTest() override { testEnded.set_value(); }

    rt::HttpReply fetch(rt::HttpRequest request) {
        std::optional<rt::HttpReply> reply;
        http.send(std::move(request), [&](rt::HttpReply arrived) { reply = std::move(arrived); });
        // send() must not call back by itself; the reply comes during wait(). The callback holds a
        // reference to the local reply, so no request may be left pending on return.
        EXPECT_FALSE(reply);
        EXPECT_TRUE(http.wait());
        EXPECT_FALSE(http.pending());
        return reply.value();
    }

    std::promise<void> testEnded;
    httplib::Server server;
    // Declared after the server, hence destroyed before it, when the listening has ended.
    Serving site{server};
    host::CurlHttp http;
};

}  // namespace

TEST_F(CurlHttpTest, GetsPostsAndFollowsRedirects) {
    // The length is given because the literal would otherwise stop at its zero byte; the echo must
    // return all three bytes.
    const std::string binary("a\0b", 3);
    EXPECT_EQ(asText(fetch({site.url("/echo with blanks/ёж")}).body), "GET  ");
    EXPECT_EQ(asText(fetch({site.url("/to?url=/echo")}).body), "GET  ");
    // A body that is given, even an empty one, makes the request a POST.
    EXPECT_EQ(asText(fetch({site.url("/echo"), rt::Bytes(), "a/b"}).body), "POST a/b ");
    EXPECT_EQ(asText(fetch({site.url("/moved"), rt::toBytes(binary), "a/b"}).body), "POST a/b " + binary);
}

TEST_F(CurlHttpTest, FailuresSayWhy) {
    // The second text need only be part of the error. Both "refused" cases start at an address
    // that is allowed, so it is the target of the redirect that is turned down.
    const std::pair<std::string, std::string> cases[] = {
        {site.url("/broken"), "500"},
        {site.url("/endless"), "too large"},
        {site.url("/loop"), "too many redirects"},
        {site.url("/to?url=file:///etc/passwd"), "refused"},
        {site.url("/to?url=http://plain.example/"), "refused"},
        {"file:///etc/passwd", "not an http"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const rt::HttpReply reply = fetch({url});
        EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
        EXPECT_TRUE(reply.body.empty());
    }
    // The same redirect succeeds without the callback, which here says no to the target.
    EXPECT_THAT(fetch({site.url("/to?url=/echo"), {}, "", [](auto&) { return false; }}).error,
                HasSubstr("refused"));
}

TEST_F(CurlHttpTest, AStalledConnectionTimesOut) {
    rt::settings().httpTimeout = std::chrono::milliseconds(300);
    EXPECT_THAT(fetch({site.url("/stall")}).error, HasSubstr("timed out"));
}

// The drip lasts 2 s and the steady download 1 s.
TEST_F(CurlHttpTest, AReplyThatDripsTimesOutWhileALargeOneTakesTheTimeItNeeds) {
    // Both replies last longer than 300 ms in all, with shorter gaps between their pieces. What
    // tells them apart is the rate: about 50 bytes a second against more than a million.
    rt::settings().httpTimeout = std::chrono::milliseconds(300);
    EXPECT_THAT(fetch({site.url("/drip")}).error, HasSubstr("too slowly"));
    const rt::HttpReply download = fetch({site.url("/steady")});
    EXPECT_EQ(download.error, "");
    EXPECT_EQ(download.body.size(), STEADY_SIZE);
}

TEST_F(CurlHttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const auto impostor = selfSignedServer();
    const Serving serving(*impostor);
    EXPECT_THAT(fetch({serving.url("/", "https")}).error, HasSubstr("certificate"));
}

TEST_F(CurlHttpTest, ACallbackMayCancelARequestThatHasAlsoFinished) {
    rt::Http::RequestId second = 0;
    // Captures second by reference, because its number is known only after the next send(). The
    // cancelling happens while poll() hands out replies, and the second callback must then stay
    // silent even if its reply is ready.
    http.send({"first"}, [&](auto) { http.cancel(second); });
    second = http.send({"second"}, [](auto) { ADD_FAILURE(); });
    EXPECT_TRUE(http.poll());
    EXPECT_FALSE(http.pending());
}
