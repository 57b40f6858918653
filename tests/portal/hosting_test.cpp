/*
 * Starts portals with different options and talks to them partly through an HTTP client and partly
 * through bare sockets. The sockets allow what a client library would not do: stay silent, stop in
 * the middle of a request, or send it one byte at a time. While such connections are open, an
 * ordinary request with a short time limit shows whether the portal still serves others. Further
 * tests cover two portals sharing one folder, start-up errors, and the game's own page.
 */
#include <poll.h>

#include <future>

#include "host/native/files.h"
#include "runtime/data/error.h"
#include "runtime/data/url.h"
#include "tests/portal/portal_test.h"

using namespace support;
using namespace testing;

namespace {

using HostingTest = PortalTest;

int portOf(const std::string& address) {
    return rt::URL(address).port();
}

TEST_F(HostingTest, TwoPortalsShareAFolderAndEachHandsOutItsOwnAddresses) {
    constexpr int SETS_EACH = 10;
    const std::string session = portal.signIn("Ann");
    const portal::LocalPortal other({tempFolder() / "portal"});
    // One signed call serves both portals, as the session lives in the records that they share.
    const rt::RemotingCall share = gameCall("sendSet", session, {"text"});

    std::vector<std::future<void>> players;
    for (const std::string& address :
         {portal.address(), other.address(), portal.address(), other.address()}) {
        // The address is copied into the task, because the loop's list is gone before the tasks
        // need to be. Each task also has a client of its own.
        players.push_back(std::async(std::launch::async, [&share, address] {
            httplib::Client own(address);
            for (int count = 0; count < SETS_EACH; ++count) {
                EXPECT_THAT(send(own, share).value["value"]["url"].textOr(), StartsWith(address));
            }
        }));
    }
    for (auto& player : players) player.get();
    // Four players with ten sets each must leave forty rows, whichever portal took the call.
    EXPECT_EQ(portal.query("SELECT * FROM shared_items WHERE owner IS NOT NULL").size(),
              players.size() * SETS_EACH);

    // Signed in at the first portal but asked at the second: the session must be known there, and
    // the avatar's address must be that of the portal that answers.
    httplib::Client later(other.address());
    const auto call =
        sign("User.getUserProfileBySession", {"oxtavel", session, GAME_INFO}, "oxtavel" + session);
    EXPECT_THAT(send(later, call).value["value"]["user_profile"]["avatar"]["40x40"].textOr(),
                StartsWith(other.address()));
}

TEST_F(HostingTest, WhatCannotBeUsedIsNamed) {
    const auto folder = tempFolder();
    host::writeFile(folder / "portal.sqlite", rt::asBytes(std::string(1000, 'x')));
    // Each case spoils one option: a data folder below a plain file, a database of a thousand x's,
    // a port that the fixture's portal already holds, and a site folder that does not exist. The
    // text beside it must appear in the error, so that the user learns what to change.
    const std::pair<portal::Options, std::string> cases[] = {
        {{folder / "portal.sqlite" / "below a file"}, "below a file"},
        {{folder}, "not a database"},
        {{folder / "new", portOf(portal.address())}, "is not free"},
        {{folder / "new", 0, folder / "missing"}, "missing is not a folder"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { portal::LocalPortal{each.first}; },
                    ThrowsMessage<rt::Error>(HasSubstr(each.second)));
    }
}

TEST_F(HostingTest, ItStopsWithoutWaitingForASilentConnection) {
    // A portal that waited would answer the unfinished request with an error before it closed.
    auto other = std::make_unique<portal::LocalPortal>(portal::Options{tempFolder() / "other"});
    // Port and address have to be in network byte order, hence htons and htonl.
    const sockaddr_in address{AF_INET, htons(portOf(other->address())), {htonl(INADDR_LOOPBACK)}, {}};
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A head ends with an empty line. Without one, the portal has to expect more and cannot answer
    // yet.
    const std::string_view start = "GET / HTTP/1.1\r\n";
    ASSERT_GT(write(silent, start.data(), start.size()), 0);
    // A later connection is answered in full first, so the portal is known to be at work when it
    // is stopped.
    ASSERT_TRUE(httplib::Client(other->address()).Get("/"));
    other.reset();
    char first = 0;
    // 0 means closed and -1 reset, and both are fine. A positive length would be the start of an
    // answer, the sign that the portal had waited.
    EXPECT_LE(read(silent, &first, 1), 0);
    close(silent);
}

TEST_F(HostingTest, ConnectionsThatSendLittleOrNothingDelayNoRequest) {
    // Many more than it has workers; each of them used to hold one for its whole read time-out. Some send the
    // start of a request, and no more.
    constexpr int SILENT = 64;
    const std::string_view start = "GET / HT";
    const sockaddr_in address{AF_INET, htons(portOf(portal.address())), {htonl(INADDR_LOOPBACK)}, {}};
    std::vector<int> silent;
    for (int count = 0; count < SILENT; ++count) {
        silent.push_back(socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_EQ(connect(silent.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Sixteen of the 64 connections (1, 5, 9 and so on) send a beginning. Number 0 is not
        // among them, so a whole request can still be sent on it further down.
        if (count % 4 == 1) {
            ASSERT_EQ(write(silent.back(), start.data(), start.size()), start.size());
        }
    }

    // Well below that time-out, and far above what an answer takes.
    httplib::Client player(portal.address());
    player.set_read_timeout(std::chrono::seconds(2));
    const std::string session = portal.signIn("Ann");
    // This call writes to the records, so it shows more than that a connection is accepted.
    EXPECT_EQ(send(player, gameCall("sendSet", session, {"text"})).value["error"], 0);

    // One that speaks at last is heard.
    const std::string request =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(portOf(portal.address())) + "\r\n\r\n";
    ASSERT_EQ(write(silent[0], request.data(), request.size()), request.size());
    pollfd answer{silent[0], POLLIN, 0};
    ASSERT_EQ(poll(&answer, 1, 2000), 1);
    // Nine characters are just enough for the protocol and the space after it; the status itself
    // is left open.
    std::string status(9, ' ');
    EXPECT_EQ(read(silent[0], status.data(), status.size()), status.size());
    EXPECT_EQ(status, "HTTP/1.1 ");

    // The others are still open: nothing to read, not even the end.
    for (int at = 1; at < SILENT; ++at) {
        pollfd quiet{silent[at], POLLIN, 0};
        // With a time of 0, poll returns at once. A closed connection would count as readable, so
        // 0 means open with nothing sent.
        EXPECT_EQ(poll(&quiet, 1, 0), 0) << at;
    }
    for (const int connection : silent) close(connection);
}

TEST_F(HostingTest, RequestsThatTrickleInDelayNoOtherAndEndAtTheirDeadline) {
    // Each sends a byte now and then, which used to hold a worker for as long as it went on.
    using std::chrono::milliseconds;
    // At one byte every 20 ms, a connection gets about 75 bytes across in the 1500 ms that it is
    // given.
    constexpr milliseconds PATIENCE(1500);
    constexpr milliseconds BETWEEN_BYTES(20);
    // The short patience belongs to a portal of its own, so the deadline can be seen without a
    // long test.
    const portal::LocalPortal other({.dataFolder = tempFolder() / "other", .patience = PATIENCE});
    const int port = portOf(other.address());
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    const std::string post = "POST /gateway HTTP/1.1\r\n" + host + "Content-Type: application/x-amf\r\n";
    struct Trickler {
        std::string start;
        bool answered;  // else it is dropped unanswered
        int connection = -1;
        std::string received{};
        bool ended = false;
    };
    std::vector<Trickler> tricklers;
    // The header of the first kind never ends, so it must run into the deadline. The second starts
    // with 8155 bytes and has room for some 75 more, within which the portal must find it too
    // long.
    for (int count = 0; count < 32; ++count) {
        tricklers.push_back({"GET / HTTP/1.1\r\n" + host + "X-Long: ", false});
        // Refused once it is longer than any head may be.
        tricklers.push_back({"GET /" + std::string(8150, 'a'), true});
    }
    // A body of 100,000 bytes would take 2000 seconds at this pace, so the deadline comes first.
    // The single request of 20 bytes after this loop needs 0.4 seconds and gets through in time.
    for (int count = 0; count < 64; ++count)
        tricklers.push_back({post + "Content-Length: 100000\r\n\r\n", false});
    // Slow, but whole within its time: refused for what it says.
    tricklers.push_back({post + "Content-Length: 20\r\n\r\n", true});

    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    for (Trickler& each : tricklers) {
        each.connection = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(each.connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The leading colons pick the socket function over the test helper of the same name.
        // MSG_NOSIGNAL turns a closed connection into an error where a signal would end the test.
        ASSERT_EQ(::send(each.connection, each.start.data(), each.start.size(), MSG_NOSIGNAL),
                  each.start.size());
    }
    // Runs beside the slow connections. Its limit of 1 second is shorter than their 1.5, so it
    // cannot succeed merely because they were dropped first.
    auto plain = std::async(std::launch::async, [&] {
        httplib::Client player(other.address());
        player.set_read_timeout(std::chrono::seconds(1));
        const auto answer = player.Get("/files/portal.css");
        return answer ? answer->status : 0;
    });

    // Past that time, any still open is late.
    const auto late = std::chrono::steady_clock::now() + PATIENCE + std::chrono::seconds(1);
    const auto open = [&](const Trickler& each) { return !each.ended; };
    while (std::ranges::any_of(tricklers, open) && std::chrono::steady_clock::now() < late) {
        // The list keeps one entry for each connection, at the same index. Ended ones get -1,
        // which poll skips.
        std::vector<pollfd> watched(tricklers.size());
        std::ranges::transform(tricklers, watched.begin(), [](const Trickler& each) {
            return pollfd{each.ended ? -1 : each.connection, POLLIN, 0};
        });
        poll(watched.data(), watched.size(), BETWEEN_BYTES.count());
        for (std::size_t at = 0; at < tricklers.size(); ++at) {
            Trickler& each = tricklers[at];
            if (each.ended) continue;
            // Nothing came from the portal in this round, so another byte goes out. It is sent
            // without waiting, so one full connection cannot hold up the rest.
            if ((watched[at].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                ::send(each.connection, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                continue;
            }
            std::array<char, 256> answer{};
            const ssize_t length = read(each.connection, answer.data(), answer.size());
            if (length > 0) each.received.append(answer.data(), length);
            // Both an orderly close (0) and a reset (-1) end it. Data that arrives first is kept,
            // and the end is noticed in a later round.
            each.ended = length <= 0;
        }
    }
    EXPECT_EQ(plain.get(), 200);
    for (const Trickler& each : tricklers) {
        EXPECT_TRUE(each.ended) << each.start.substr(0, 40);
        // Works in both directions: those marked as answered must have got a 4xx status, and the
        // others must not have.
        EXPECT_EQ(each.received.starts_with("HTTP/1.1 4"), each.answered) << each.start.substr(0, 40);
        close(each.connection);
    }
}

TEST_F(HostingTest, AClientThatWaitsToBeToldIsToldToGoOn) {
    // The class name is needed because the new variable already hides the function in its own
    // initialiser.
    const std::string envelope = PortalTest::envelope({gameCall("sendSet", portal.signIn("Ann"), {"text"})});
    const sockaddr_in address{AF_INET, htons(portOf(portal.address())), {htonl(INADDR_LOOPBACK)}, {}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string head =
        "POST /gateway HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n"
        "Expect: 100-continue\r\nContent-Length: " +
        std::to_string(envelope.size()) + "\r\n\r\n";
    // Only the head goes out. The body is held back until the portal has agreed, as the Expect
    // header promises.
    ASSERT_EQ(write(connection, head.data(), head.size()), head.size());

    const auto answer = [&] {
        std::string received(64, ' ');
        pollfd readable{connection, POLLIN, 0};
        if (poll(&readable, 1, 2000) != 1) return std::string("nothing");
        // A failed read gives -1, which would become an enormous size; limiting it to 0 turns it
        // into an empty text.
        received.resize(std::max<ssize_t>(read(connection, received.data(), received.size()), 0));
        return received;
    };
    // Compared as a whole, so the go-ahead must arrive alone, before the body is sent.
    EXPECT_EQ(answer(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_EQ(write(connection, envelope.data(), envelope.size()), envelope.size());
    EXPECT_THAT(answer(), StartsWith("HTTP/1.1 200 OK\r\n"));
    close(connection);
}

TEST_F(HostingTest, ItServesTheGamesPageAndNothingOutsideItsFolder) {
    const auto site = tempFolder() / "site";
    std::filesystem::create_directory(site);
    const std::pair<std::string, std::string> files[] = {
        {"index.html", "text/html"},       {"game.js", "text/javascript"},
        {"game.wasm", "application/wasm"}, {"engine.dat", "application/octet-stream"},
        {"sites.xml", "application/xml"},  {"face.ttf", "font/ttf"}};
    // Each file contains its own name, so a body tells which file was served.
    for (const auto& [name, type] : files) host::writeFile(site / name, rt::asBytes(name));
    const portal::LocalPortal other({tempFolder() / "portal", 0, site});
    httplib::Client browser(other.address());

    for (const auto& [name, type] : files) {
        // The query must play no part in finding the file or its type.
        EXPECT_EQ(browser.Get("/" + name + "?1_2")->get_header_value("Content-Type"), type);
    }
    EXPECT_EQ(browser.Get("/?level=1")->body, "index.html");
    // That path leads to the portal's data folder, which lies beside the site folder and not in
    // it.
    EXPECT_EQ(browser.Get("/../portal/portal.sqlite")->status, 404);
    const std::string level = portal.addLevel("Ann", "text");
    // The level was added through the fixture's portal on the same folder. Its page here must link
    // back to the game with the kind of address that was fetched above.
    EXPECT_THAT(browser.Get("/shared/" + level)->body, HasSubstr("href=\"/?level=" + level));
}

}  // namespace
