/*
 * Drives the portal's web pages over HTTP and checks the HTML, status codes and database rows that
 * result. Forms go out through post, which carries LOGIN_HASH in the query; poll then asks the
 * gateway, as a game would, which account that hash was bound to. Accounts that the forms would
 * refuse are written with SQL. Refusals are checked by the problem named on the page, by unchanged
 * tables, or by both.
 */
#include "host/native/files.h"
#include "portal/catalog.h"
#include "portal/records/records.h"
#include "runtime/data/text.h"
#include "tests/portal/portal_test.h"

using namespace support;
using namespace testing;

namespace {

// Both helpers use the same LOGIN_HASH, so a sign-in sent by post is what the next poll finds.
class PagesTest : public PortalTest {
protected:
    /// The page that answers; empty when the post is turned away unread.
    std::string post(const std::string& path, const httplib::Params& form, const httplib::Headers& headers) {
        const auto answer = client.Post(path + "?hash=" + LOGIN_HASH, headers, form);
        return answer ? answer->body : "";
    }
    // Adds the portal's own address as Origin, without which a form is not accepted. Tests of
    // foreign senders call the other overload with headers of their own.
    std::string post(const std::string& path, const httplib::Params& form) {
        return post(path, form, {{"Origin", portal.address()}});
    }

    // The signed text is the site followed by the hash; GAME_INFO is sent but not signed. A
    // successful poll uses up the binding, so another one needs a new sign-in first.
    rt::Value poll() {
        return ask(
            sign("User.getUserProfileByHash", {"oxtavel", LOGIN_HASH, GAME_INFO}, "oxtavel" + LOGIN_HASH));
    }
};

TEST_F(PagesTest, EachAddressLeadsToItsPage) {
    // The level row is added to the database while this table is being built. The last row points
    // at the database file, one step above the served files, and must look like any unknown
    // address.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"/go/fernquill/null/portal-login/?hash=" + LOGIN_HASH, 200, "action=\"/sign-in?hash=" + LOGIN_HASH},
        {"/go/fernquill/a%2Fb/portal-registration/", 200, "action=\"/join"},
        {"/go/fernquill/null/portal-forgot_password/", 200, "sends no mail"},
        {"/go/fernquill/portal-login/game-score-" + BOARD + "/", 200, "Leader boards"},
        {"/", 200, "Golden Quill"},
        {"/share?destination=menu&url=http%3A%2F%2Fa.example%2F1", 200, "http://a.example/1"},
        {"/shared/" + portal.addLevel("Ann", "text"), 200, "A level"},
        {"/files/portal.css", 200, "Comfortaa"},
        {"/shared/none", 404, "no such page"},
        {"/files/../portal.sqlite", 404, "no such page"},
    };
    for (const auto& [path, status, text] : cases) {
        const httplib::Response page = fetch(path);
        EXPECT_EQ(page.status, status) << path;
        EXPECT_THAT(page.body, HasSubstr(text)) << path;
    }
}

TEST_F(PagesTest, PagesSpeakTheBrowsersLanguage) {
    // German comes first but is passed over, and Russian at 0.8 then outranks English at 0.5.
    EXPECT_THAT(fetch("/", {{"Accept-Language", "de-DE, ru;q=0.8, en;q=0.5"}}).body, HasSubstr("Медали"));
    // A phrase added with one of its four texts left out fails here under its own name.
    for (const auto& [name, texts] : portal::catalog().phrases) EXPECT_EQ(texts.size(), 4u) << name;
}

TEST_F(PagesTest, TheFormExplainsEachRefusalAndBindsTheHashOnlyOnSuccess) {
    for (const char* nickname : {"Ann", "\u00C1nn", "Ёлка", "Straße"}) portal.addAccount(nickname);
    // Lengths 1 and 21 lie just outside the limits, while the tab, the invisible characters and
    // the no-break space are refused although the length fits. The taken names meet stored ones
    // after trimming, case folding and normalizing: A with U+0301 composes to the stored U+00C1,
    // and STRASSE equals Straße because ß folds to ss. A wrong password and an unknown nickname
    // get the same answer, so the page does not tell which one failed.
    const std::tuple<const char*, std::string, const char*, const char*, const char*> cases[] = {
        {"/join", "B", "secret", "", "2 to 20"},
        {"/join", std::string(21, 'b'), "secret", "", "2 to 20"},
        {"/join", "Bo\tb", "secret", "", "2 to 20"},
        {"/join", "Bob\u200B", "secret", "", "2 to 20"},
        {"/join", "\u202EboB", "secret", "", "2 to 20"},
        {"/join", "Bob\u00A0Lee", "secret", "", "2 to 20"},
        {"/join", " ANN ", "secret", "", "is taken"},
        {"/join", "\uFF21\uFF4E\uFF4E", "secret", "", "is taken"},
        {"/join", "A\u0301nn", "secret", "", "is taken"},
        {"/join", "ЁЛКА", "secret", "", "is taken"},
        {"/join", "STRASSE", "secret", "", "is taken"},
        {"/join", "Bob", "short", "", "at least 6"},
        {"/join", "Bob", "secret", "G8", "two letters"},
        {"/sign-in", "Ann", "secret", "", "is wrong"},
        {"/sign-in", "Bob", "secret", "", "is wrong"},
    };
    // Taken after the accounts are added and before the first form, so any row a refused form
    // leaves behind shows up as a difference.
    const rt::List before = everything();
    for (const auto& [path, nickname, password, country, problem] : cases) {
        // The hash has to come back in the page so that the next attempt still carries it; the
        // password must not be echoed.
        EXPECT_THAT(post(path, {{"nickname", nickname}, {"password", password}, {"country", country}}),
                    AllOf(HasSubstr(problem), HasSubstr(LOGIN_HASH), Not(HasSubstr(password))));
    }
    EXPECT_EQ(everything(), before);

    post("/sign-in", {{"nickname", "ann"}, {"password", std::string(TestPortal::PASSWORD)}});
    EXPECT_EQ(poll()["value"]["user_profile"]["nickname"], "Ann");
}

TEST_F(PagesTest, ANicknameSignsInAsTheAccountItLooksLikeAndOldLookAlikesKeepTheirOwn) {
    portal.addAccount("Ёлка");
    portal.addAccount("Ann");
    portal.addAccount("Bill");
    {
        // As accounts made before invisible characters and look-alikes were refused.
        portal::LocalPortal same({tempFolder() / "portal"});
        // A second portal on the same folder gives access to the records. The commit and the end
        // of the block come before the sign-ins, which go through the fixture's own portal.
        portal::Transaction records(same.records());
        // char(8203) is U+200B, so this name looks exactly like Ann. The password hash is copied,
        // so one password opens both accounts and only the nickname lookup can tell them apart.
        records.database.query(
            "INSERT INTO accounts (nickname, password_hash, country, avatar) SELECT 'Ann' || "
            "char(8203), password_hash, country, avatar FROM accounts WHERE nickname = 'Ann'");
        records.database.query(
            "INSERT INTO accounts (nickname, password_hash, country, avatar) SELECT 'BiII', password_hash, "
            "country, avatar FROM accounts WHERE nickname = 'Bill'");
        records.commit();
    }
    // An exact name wins over a look-alike: BiII opens its own account, not Bill. The typed bi11
    // equals neither stored name but resembles both, and the older account, Bill, is expected.
    const std::pair<std::string, std::string> cases[] = {
        {"ёлка", "Ёлка"},      {"\uFF21\uFF2E\uFF2E", "Ann"},
        {"ann", "Ann"},        {"Ann\u200B", "Ann\u200B"},
        {"BiII", "BiII"},      {"bi11", "Bill"},
        {"B\u0456ll", "Bill"},
    };
    for (const auto& [typed, account] : cases) {
        post("/sign-in", {{"nickname", typed}, {"password", std::string(TestPortal::PASSWORD)}});
        EXPECT_EQ(poll()["value"]["user_profile"]["nickname"], account) << typed;
    }
}

TEST_F(PagesTest, ANewNicknameMayNotLookLikeAnotherOrHideWhatItHolds) {
    for (const char* nickname : {"Annabel", "Mary Ann", "Bill", "Oscar", "Aate"}) portal.addAccount(nickname);
    // A blank braille cell, a dot over an i that already has one, and a doubled accent are refused
    // as hidden content. Two spaces count as one, so Mary Ann is taken and Mary Anne is stored
    // with a single space. Cyrillic, Greek and Cherokee letters match the Latin ones they
    // resemble, yet a visible accent makes a different name.
    const std::pair<std::string, std::string> cases[] = {
        {"Annabel\u2800", "2 to 20"},
        {"Bi\u0307ll", "2 to 20"},
        {"Bi\u0301\u0301ll", "2 to 20"},
        {"Mary  Ann", "is taken"},
        {"\u0410nnabel", "is taken"},
        {"\u0430nnabel", "is taken"},
        {"\u039Fscar", "is taken"},
        {"\u13AAate", "is taken"},
        {"BiII", "is taken"},
        {"Bi11", "is taken"},
        {"bILL", "is taken"},
        // Beside them, plain names and accented ones are new.
        {"Annabelle", "<p>Annabelle</p>"},
        {"B\u00EDll", "<p>B\u00EDll</p>"},
        {"\u00D6scar", "<p>\u00D6scar</p>"},
        {"Mary  Anne", "<p>Mary Anne</p>"},
        {"Kate", "<p>Kate</p>"},
    };
    for (const auto& [nickname, answer] : cases) {
        EXPECT_THAT(post("/join", {{"nickname", nickname}, {"password", "secret"}}), HasSubstr(answer))
            << nickname;
    }
}

TEST_F(PagesTest, AFileFromBeforeKeepsItsAccountsAndTheirLooksAreCompared) {
    const auto folder = tempFolder() / "older";
    std::filesystem::create_directory(folder);
    const std::string accounts =
        "SELECT id, nickname, password_hash, country, avatar FROM accounts ORDER BY id";
    rt::List before;
    {
        portal::Database older(folder / "portal.sqlite");
        // NOCASE folds ASCII letters only, so this table would accept both Bi11 and a Latin
        // Annabel beside its two rows. The refusals below must therefore come from the portal
        // comparing looks, for old rows too.
        older.runScript(
            "CREATE TABLE accounts (id INTEGER PRIMARY KEY, nickname TEXT NOT NULL UNIQUE COLLATE NOCASE, "
            "password_hash TEXT NOT NULL, country TEXT NOT NULL, avatar TEXT NOT NULL); "
            "INSERT INTO accounts (nickname, password_hash, country, avatar) VALUES ('Bill', 'x', 'GB', "
            "'fox'), "
            "('\u0410nnabel', 'y', '', 'owl'); PRAGMA user_version = 1");
        before = older.query(accounts);
    }
    portal::LocalPortal same({folder});
    // The fixture's client speaks to the fixture's portal, so this one needs its own client and
    // its own Origin.
    httplib::Client browser(same.address());
    const auto join = [&](const std::string& nickname) {
        const auto answer = browser.Post("/join", {{"Origin", same.address()}},
                                         httplib::Params{{"nickname", nickname}, {"password", "secret"}});
        return answer ? answer->body : "";
    };
    EXPECT_THAT(join("Bi11"), HasSubstr("is taken"));
    EXPECT_THAT(join("Annabel"), HasSubstr("is taken"));
    // Columns are named in the query, so the comparison covers the old contents even if opening
    // the file adds columns. It also shows that neither join added a row.
    EXPECT_EQ(portal::Transaction(same.records()).database.query(accounts), before);
}

TEST_F(PagesTest, OtherSitesCanNeitherPostNorRead) {
    // These fields would pass the form's own checks, so only the way each request is sent can keep
    // the table empty.
    const httplib::Params form{{"nickname", "Eve"}, {"password", "secret"}};
    post("/join", form, {});
    post("/join", form, {{"Origin", "null"}});
    post("/join", form, {{"Origin", "http://127.0.0.1:1"}});
    // Origin and Host agree here, so comparing them with each other is not enough; the host itself
    // must be one of the portal's.
    post("/join", form, {{"Origin", "http://evil.example"}, {"Host", "evil.example"}});
    fetch("/join?nickname=Eve&password=secret");
    EXPECT_THAT(portal.query("SELECT * FROM accounts"), IsEmpty());

    // Two of these begin with an accepted host name, which a comparison by prefix would let
    // through.
    for (const char* host : {"evil.example", "127.0.0.1.evil.example", "localhost/evil"}) {
        EXPECT_EQ(fetch("/", {{"Host", host}}).status, 403) << host;
    }
    EXPECT_THAT(fetch("/join", {{"Host", "localhost:8640"}}).get_header_value("Content-Security-Policy"),
                HasSubstr("frame-ancestors 'none'"));
}

TEST_F(PagesTest, WhatPlayersWriteIsEscaped) {
    // Ten characters, so its length is within the limits for a nickname.
    const std::string hostile = "\"><script>";
    portal.addScore(hostile, BOARD, 1);
    for (const std::string& page :
         {fetch("/").body, fetch("/shared/" + portal.addLevel(hostile, "text")).body,
          fetch("/share?url=" + rt::percentEncode(hostile)).body,
          post("/join", {{"nickname", hostile}, {"country", hostile}})}) {
        // The second condition also means that these pages may hold no script element of their
        // own.
        EXPECT_THAT(page, AllOf(HasSubstr("&quot;&gt;&lt;script&gt;"), Not(HasSubstr("<script"))));
    }
}

TEST_F(PagesTest, ALinkNamesItsPlayerOnlyWithTheRightSessionHash) {
    const std::string session = portal.signIn("Annabel");
    const std::string link = "/go/fernquill/x/profile/?session=" + session + "&session_hash=";
    // The right hash covers the session followed by a suffix from the settings. The plain MD5 of
    // the session, which anyone holding the link could compute, must not reveal the name.
    EXPECT_THAT(fetch(link + rt::md5Hex(session + rt::settings().sessionHashSuffix)).body,
                HasSubstr("Annabel"));
    EXPECT_THAT(fetch(link + rt::md5Hex(session)).body, Not(HasSubstr("Annabel")));
}

TEST_F(PagesTest, NoSecretIsStoredInTheClear) {
    const std::string session = portal.signIn("Bob");
    post("/join", {{"nickname", "Annabel"}, {"password", "open sesame"}});
    // The database and its journal.
    std::string file;
    // Recent writes may still be in the journal and not in the main file, so all files are
    // searched as one string.
    for (const auto& entry : std::filesystem::directory_iterator(tempFolder() / "portal")) {
        file += rt::asText(host::readFile(entry.path()).value());
    }
    // Shows that the search does find stored text; without it, the absences below would prove
    // nothing.
    EXPECT_TRUE(rt::contains(file, "Annabel"));
    for (const std::string& secret : {session, LOGIN_HASH, std::string("open sesame")}) {
        EXPECT_FALSE(rt::contains(file, secret)) << secret;
    }
}

}  // namespace
