/*
 * Checks two readers of web addresses that differ in strictness. `URL` takes any text and reports
 * the parts it can find, while `webHost` gives a host just for a well-formed web address and
 * nothing otherwise. `isHostListed` and `isSecureAddress` then decide by whole host names, so
 * lookalike names have to fail. Most refusals are loops over near misses that print the offending
 * text.
 */
#include <gmock/gmock.h>

#include "runtime/data/url.h"
#include "runtime/data/web_address.h"

using namespace rt;
using std::nullopt;
using testing::ElementsAre;
using testing::Pair;

TEST(Url, SplitsAnAddress) {
    const URL url("HTTP://ann:@site.example:8080/a/b?a=0&b&a=1=2#top\nmore");
    // The address ends at the line break, and the scheme keeps its capitals.
    EXPECT_EQ(url.url(), "HTTP://ann:@site.example:8080/a/b?a=0&b&a=1=2#top");
    EXPECT_EQ(url.scheme(), "HTTP");
    EXPECT_EQ(url.userinfo().user, "ann");
    // An empty password after the colon counts as none.
    EXPECT_EQ(url.userinfo().pass, nullopt);
    EXPECT_EQ(url.host(), "site.example");
    EXPECT_EQ(url.port(), 8080);
    EXPECT_EQ(url.path(), "/a/b");
    EXPECT_EQ(url.query().raw, "?a=0&b&a=1=2");
    // Of two values for `a` the later wins, and it ends at its second `=`: `a=1=2` gives "1".
    EXPECT_THAT(url.query().parsed, ElementsAre(Pair("a", "1"), Pair("b", nullopt)));
    EXPECT_EQ(url.fragment(), "#top");
}

TEST(Url, AcceptsAnyText) {
    const URL installed("app:/fernquill");
    EXPECT_EQ(installed.scheme(), nullopt);
    // Without `//` after the colon, "app" is read as a host with an empty port, hence port 0.
    EXPECT_EQ(installed.host(), "app");
    EXPECT_EQ(installed.port(), 0);
    EXPECT_EQ(installed.path(), "/fernquill");
    EXPECT_EQ(URL("file:///games/a").host(), nullopt);
    EXPECT_EQ(URL("overlong9://a").host(), "overlong9");
    EXPECT_EQ(URL("").url(), nullopt);
}

TEST(WebAddress, FindsTheRealHostOrNone) {
    EXPECT_EQ(webHost("HTTPS://Site.Example:443?q"), "site.example");
    // The host ends at the first slash, so an `@` further on is part of the path.
    EXPECT_EQ(webHost("http://evil.example/x@good.example"), "evil.example");
    EXPECT_EQ(webHost("http://[::1]:80/"), "[::1]");
    for (const char* address :
         {"", "site.example", "file:///etc/passwd", "javascript:alert(1)//http://a", " http://a", "http:///a",
          "http://good.example@evil.example", "http://good.example:1@evil.example",
          "http://evil\\.good.example", "http://a%2eb", "http://a:99999", "http://0x7f.1",
          "http://127.0.0.010", "http://a/\r\nHost: b"}) {
        // A refusal gives no host at all, not a best guess: user names, backslashes, percent
        // escapes, ports above 65535, odd spellings of numeric hosts and line breaks all end here.
        EXPECT_EQ(webHost(address), nullopt) << address;
    }
}

TEST(WebAddress, TrustsWholeNamesOnly) {
    // The star stands for one or more labels, and its dot must be there: "a.b.cdn.example"
    // matches, "evilcdn.example" does not. An entry without a star covers no subdomains. Case is
    // ignored on both sides.
    const std::vector<std::string> hosts{"Good.example", "*.cdn.example"};
    for (const char* host : {"good.EXAMPLE", "a.b.cdn.example"})
        EXPECT_TRUE(isHostListed(host, hosts)) << host;
    for (const char* host :
         {"", "nogood.example", "a.good.example", "good.example.evil", "evilcdn.example"}) {
        EXPECT_FALSE(isHostListed(host, hosts)) << host;
    }
    for (const char* address : {"https://a.example", "http://localhost:1", "http://127.0.0.2/"}) {
        EXPECT_TRUE(isSecureAddress(address)) << address;
    }
    for (const char* address :
         {"http://a.example", "http://127.0.0.1.evil.example", "http://localhost.evil"}) {
        EXPECT_FALSE(isSecureAddress(address)) << address;
    }
}
