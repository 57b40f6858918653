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
    const rt::RemotingCall share = gameCall("sendSet", session, {"text"});

    std::vector<std::future<void>> players;
    for (const std::string& address :
         {portal.address(), other.address(), portal.address(), other.address()}) {
        players.push_back(std::async(std::launch::async, [&share, address] {
            httplib::Client own(address);
            for (int count = 0; count < SETS_EACH; ++count) {
                EXPECT_THAT(send(own, share).value["value"]["url"].textOr(), StartsWith(address));
            }
        }));
    }
    for (auto& player : players) player.get();
    EXPECT_EQ(portal.query("SELECT * FROM shared_items WHERE owner IS NOT NULL").size(),
              players.size() * SETS_EACH);

    httplib::Client later(other.address());
    const auto call =
        sign("User.getUserProfileBySession", {"oxtavel", session, GAME_INFO}, "oxtavel" + session);
    EXPECT_THAT(send(later, call).value["value"]["user_profile"]["avatar"]["40x40"].textOr(),
                StartsWith(other.address()));
}

TEST_F(HostingTest, WhatCannotBeUsedIsNamed) {
    const auto folder = tempFolder();
    host::writeFile(folder / "portal.sqlite", rt::asBytes(std::string(1000, 'x')));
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
    const sockaddr_in address{AF_INET, htons(portOf(other->address())), {htonl(INADDR_LOOPBACK)}, {}};
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string_view start = "GET / HTTP/1.1\r\n";
    ASSERT_GT(write(silent, start.data(), start.size()), 0);
    ASSERT_TRUE(httplib::Client(other->address()).Get("/"));
    other.reset();
    char first = 0;
    EXPECT_LE(read(silent, &first, 1), 0);
    close(silent);
}

TEST_F(HostingTest, ItServesTheGamesPageAndNothingOutsideItsFolder) {
    const auto site = tempFolder() / "site";
    std::filesystem::create_directory(site);
    const std::pair<std::string, std::string> files[] = {
        {"index.html", "text/html"},       {"game.js", "text/javascript"},
        {"game.wasm", "application/wasm"}, {"engine.dat", "application/octet-stream"},
        {"sites.xml", "application/xml"},  {"face.ttf", "font/ttf"}};
    for (const auto& [name, type] : files) host::writeFile(site / name, rt::asBytes(name));
    const portal::LocalPortal other({tempFolder() / "portal", 0, site});
    httplib::Client browser(other.address());

    for (const auto& [name, type] : files) {
        EXPECT_EQ(browser.Get("/" + name + "?1_2")->get_header_value("Content-Type"), type);
    }
    EXPECT_EQ(browser.Get("/?level=1")->body, "index.html");
    EXPECT_EQ(browser.Get("/../portal/portal.sqlite")->status, 404);
    const std::string level = portal.addLevel("Ann", "text");
    EXPECT_THAT(browser.Get("/shared/" + level)->body, HasSubstr("href=\"/?level=" + level));
}

}  // namespace
