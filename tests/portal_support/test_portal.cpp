/*
 * Fills a local portal with test data and plays the part of a player's browser against it. The
 * filling methods share one pattern: open a transaction on the portal's records, find or make the
 * named account through `account`, write, and commit, so a finished call leaves its data in place
 * for the next. `join` goes over HTTP instead, and so exercises the portal's own pages. The clock
 * handed to the portal adds `skipped_` to the system time, which lets a test move time on without
 * waiting.
 */
#include "tests/portal_support/test_portal.h"

#include <httplib.h>

#include "portal/records/records.h"
#include "runtime/data/text.h"

namespace support {

namespace {

// Looks the nickname up first, so naming the same player in several calls gives one account.
// `country` counts just when the account is made here; for an existing account it is ignored.
portal::Account account(portal::Transaction& records, const std::string& nickname,
                        const std::string& country = "") {
    if (const auto found = records.accounts.find(nickname)) return *found;
    return records.accounts.add(nickname, portal::PasswordHash::of(TestPortal::PASSWORD), country);
}

}  // namespace

// The clock reads `skipped_` through `this`. That member is declared before `portal_`, so it
// exists before the portal can ask for the time and outlives it.
TestPortal::TestPortal(const std::filesystem::path& folder, host::ScriptedHttp& http)
    : portal_({.dataFolder = folder / "portal",
               .clock = [this] { return portal::systemTime() + portal::Time(skipped_.load()); }}) {
    portal_.redirect(rt::settings());
    http.allowLoopback();
}

void TestPortal::addAccount(const std::string& nickname, const std::string& country) {
    portal::Transaction records(portal_.records());
    account(records, nickname, country);
    records.commit();
}

std::string TestPortal::signIn(const std::string& nickname) {
    portal::Transaction records(portal_.records());
    // The account, if new, and its session are written in the same transaction, so one commit
    // keeps both.
    std::string session = records.accounts.openSession(account(records, nickname));
    records.commit();
    return session;
}

void TestPortal::addScore(const std::string& nickname, const std::string& board, double score) {
    portal::Transaction records(portal_.records());
    records.scores.submit(board, account(records, nickname), score, std::nullopt, records.now);
    records.commit();
}

void TestPortal::addMedal(const std::string& nickname, const std::string& medal) {
    portal::Transaction records(portal_.records());
    records.medals.award(account(records, nickname), medal);
    records.commit();
}

std::string TestPortal::addChallenge(const std::string& board, const std::string& challenger,
                                     double scoreToBeat, const std::string& opponent) {
    portal::Transaction records(portal_.records());
    // Looked up in a statement of its own: C++ leaves the order of arguments open, and this way
    // the challenger is made before the opponent.
    const portal::Account first = account(records, challenger);
    std::string id = records.scores.addChallenge(board, first, scoreToBeat, account(records, opponent));
    records.commit();
    return id;
}

std::string TestPortal::addLevel(const std::string& nickname, const std::string& level) {
    portal::Transaction records(portal_.records());
    std::string id = records.sharedItems.save({.kind = std::string(portal::SharedItem::LEVEL),
                                               .owner = account(records, nickname).id,
                                               .title = "A level",
                                               .data = level});
    records.commit();
    return id;
}

bool TestPortal::join(const std::string& link, const std::string& nickname) {
    if (!link.starts_with(address())) return false;
    httplib::Client browser(address());
    const auto page = browser.Get(link.substr(address().size()));
    // A page that failed to load counts as empty text. Exactly two pieces mean that `action="`
    // occurs once: from `<form action="/a">` the second piece is `/a">`, and cutting that at the
    // quote leaves `/a`.
    const auto forms = rt::split(page ? page->body : "", "action=\"");
    if (forms.size() != 2) return false;
    const auto answer =
        browser.Post(rt::split(forms[1], "\"")[0], {{"Origin", address()}},
                     httplib::Params{{"nickname", nickname}, {"password", std::string(PASSWORD)}});
    // httplib does not follow redirects unless told to, so a redirect counts as a failure here.
    return answer && answer->status == 200;
}

rt::List TestPortal::query(const std::string& sql) {
    // The temporary transaction lives until the rows have been returned, and is not committed.
    return portal::Transaction(portal_.records()).database.query(sql);
}

}  // namespace support
