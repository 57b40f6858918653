/*
 * Checks the deployment settings: the built-in values, and the XML that can override them through
 * `apply`. Overriding is tested on a copy, so the shared `settings()` stay as they are for other
 * tests. Mistakes are applied to the shared settings themselves, since `apply` must leave them
 * untouched when it throws.
 */
#include "runtime/data/settings.h"

#include "tests/runtime/data/data_test.h"

using namespace rt;
using DeploymentSettings = support::DataTest;

TEST_F(DeploymentSettings, SuffixesHaveTheLengthsThatThePortalExpects) {
    const std::pair<std::string, std::size_t> lengths[] = {
        {"getUserProfileBySession", 35},
        {"getUserProfileByLogin", 33},
        {"getUserProfileByHash", 32},
        {"userLogout", 22},
        {"sendSet", 19},
        {"sendGallery", 23},
        {"sendLevel", 21},
        {"rateLevel", 21},
        {"sendUrlToFriend", 28},
        {"getSet", 18},
        {"getLevel", 20},
        {"getAvatar", 21},
        {"getScore", 20},
        {"getLeaderBoardInfo", 30},
        {"submitScore", 23},
        {"takeAchivments", 26},
        {"getAchivments", 25},
        {"sendAvatar", 22},
    };
    // Compares lengths, not contents, and names the method on failure.
    for (const auto& [method, length] : lengths)
        EXPECT_EQ(settings().signingSuffix(method).size(), length) << method;
    // These two methods share one suffix.
    EXPECT_EQ(settings().signingSuffix("getChallenge"), settings().signingSuffix("getSet"));
    EXPECT_EQ(settings().sessionHashSuffix.size(), 19u);
}

TEST_F(DeploymentSettings, AFileOverridesOnlyWhatItNames) {
    Settings changed = settings();
    changed.apply(
        "<settings><asset_server>https://cdn.example/</asset_server>"
        "<home_page site='oxtavel'>https://new.example</home_page>"
        "<trusted_domains>a.example\n\t *.b.example</trusted_domains></settings>");
    // The closing slash is dropped, so a path that begins with a slash can be appended.
    EXPECT_EQ(changed.assetServer, "https://cdn.example");
    EXPECT_EQ(changed.homePage("oxtavel"), "https://new.example");
    // Home pages are kept by site, so changing one leaves the other alone.
    EXPECT_EQ(changed.homePage("pemberlin"), settings().homePage("pemberlin"));
    // Names may be separated by any run of white space, line breaks included.
    EXPECT_THAT(changed.trustedDomains, testing::ElementsAre("a.example", "*.b.example"));
    EXPECT_EQ(changed.httpTimeout, std::chrono::seconds(15));
}

TEST_F(DeploymentSettings, AMistakeChangesNothing) {
    // In order: an unknown element, a link that is not a web address, a timeout that is no number,
    // a star that would cover all hosts, a suffix of the wrong length and a method that does not
    // exist.
    for (const std::string mistake :
         {"<gatewy/>", "<default_link>file:///x</default_link>", "<http_timeout>soon</http_timeout>",
          "<trusted_domains>*</trusted_domains>", "<signing_suffix method='getSet'>short</signing_suffix>",
          "<signing_suffix method='getSets'>x</signing_suffix>"}) {
        EXPECT_THROW(
            settings().apply("<settings><gateway>https://g.example</gateway>" + mistake + "</settings>"),
            Error)
            << mistake;
        // The valid gateway stands before the mistake, so assigning values while reading would
        // leave it set. The whole document has to be checked before the first change.
        EXPECT_EQ(settings().gateway, "");
    }
}
