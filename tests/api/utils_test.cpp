/*
 * Covers the small helpers behind the facade: masked numbers, the logger, the domain lookup and
 * the day counter. Most cases are tables of input and expected text, run against the headless
 * host, whose address, clock and page parameters the tests set themselves.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "api/global.h"
#include "api/utils/fire_bug_console.h"
#include "api/utils/logger.h"
#include "api/utils/number_crypto.h"
#include "api/utils/url.h"
#include "runtime/data/error.h"
#include "tests/support/headless_test.h"

using namespace api;
using namespace testing;

namespace {

using Utils = support::HeadlessTest;

TEST_F(Utils, MaskedNumbersSpellTheirValue) {
    const std::pair<double, const char*> cases[] = {{0, "0"},         {420, "420"},    {0.5, "0.5"},
                                                    {-7.25, "-7.25"}, {1e21, "1e+21"}, {NAN, "NaN"}};
    NumberCrypto number;
    for (const auto& [value, text] : cases) {
        number.setValue(value);
        // Changing the mask must leave the number as it was, which both checks below confirm.
        number.reencode();
        EXPECT_EQ(number.toString(), text);
        // NaN never equals itself, so a plain comparison would fail on the last case.
        EXPECT_THAT(number.value(), NanSensitiveDoubleEq(value));
    }
}

TEST_F(Utils, MaskedNumbersTravelPacked) {
    NumberCrypto score(250);
    score.addValue(10);
    NumberCrypto copy;
    // The packed form holds the sum 250 + 10, and a number with a mask of its own can still read
    // it.
    copy.setCryptValue(score.crypt_value());
    EXPECT_EQ(copy.value(), 260);
    EXPECT_EQ(VerimondApiGlobal::uncryptObj(score.crypt_value()), rt::Value(rt::Map{{"value", 260}}));
    EXPECT_THROW(VerimondApiGlobal::uncryptObj(""), rt::Error);
}

TEST_F(Utils, LoggerDumpsValuesToTheLogAndTheConsole) {
    headless.playBrowser();
    GlobalTrace.ini(&rt::stage(), "VerimondApi");
    const rt::List values{rt::Map{{"a", rt::List{1}}}};
    GlobalTrace.log("trace", "Main", "hi", values);
    EXPECT_THAT(headless.logLines,
                ElementsAre("[VerimondApi] trace:Main # hi\nobject:\n--- 'a'=array:\n------ [0]=number:1\n"));
    // The console gets the values themselves, whereas the log gets them written out as text.
    EXPECT_THAT(headless.page().callsOf("console.log"),
                ElementsAre(ElementsAre(rt::Value(rt::List{"[VerimondApi] trace:Main # hi\n", values}))));

    FireBugConsole::disable();
    GlobalTrace.log("trace", "Main");
    EXPECT_THAT(headless.page().calls, SizeIs(1));
}

TEST_F(Utils, LoggerFiltersAndThePageOverridesThem) {
    headless.playBrowser();
    // The page's classes A and B replace the C given to ini, but its types stay: system fails by
    // type, trace by class, and only the message from B passes.
    headless.page().passedParameters = {{"log_class", "A|B"}};
    Logger logger;
    logger.ini(&rt::stage(), std::nullopt, "trace|message", "C");
    logger.log("system", "A");
    logger.log("trace", "C");
    logger.log("message", "B", "x");
    EXPECT_THAT(headless.logLines, ElementsAre("[GlobalTrace] message:B # x\n"));
}

TEST_F(Utils, DomainIsTheHostOfTheApplicationsAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"app:/fernquill", "app"},
        {"file:///games/fernquill", "local"},
        {"https://name:@games.example:8080/a?b=1#c", "games.example"},
        {"", "error"}};
    for (const auto& [address, domain] : cases) {
        headless.editFacts().url = address;
        EXPECT_EQ(VerimondApiGlobal::domain(), domain);
    }
}

TEST_F(Utils, DayCounterTurnsAtNoon) {
    // One millisecond short of 10.5 days rounds down to 10; at exactly 10.5 the day becomes 11,
    // and the hours are 10.5 * 24 = 252.
    headless.startTime = 10.5 * 86'400'000 - 1;
    EXPECT_EQ(VerimondApiGlobal::getCashDay(), "10");
    advance(1);
    EXPECT_EQ(VerimondApiGlobal::getCashDay(), "11");
    EXPECT_EQ(VerimondApiGlobal::getCashHour(), "252");
}

}  // namespace
