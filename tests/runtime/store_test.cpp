/*
 * Checks when a store's changes reach storage and what becomes of data that is damaged, refused or
 * written by another copy. `save` and `saved` go around the store, straight to the stored blob, so
 * the two sides can be compared. Time is the host's virtual time, moved by `advance`, so writes
 * can be counted at known moments.
 */
#include "runtime/store/store.h"

#include "runtime/data/amf3.h"
#include "runtime/data/compression.h"
#include "tests/support/headless_test.h"

using namespace rt;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StoreTest : public support::HeadlessTest {
protected:
    Bytes& blob() { return headless.storage().blobs["game"]; }
    Value saved() { return decodeAmf3(decompress(blob())); }
    void save(const Value& data) { blob() = compress(encodeAmf3(data)); }
    static Store& store() { return Store::open("game"); }
};

}  // namespace

TEST_F(StoreTest, ChangesOutliveTheRunWithoutAFlush) {
    const Value entry = Map{{"language", "RUS"}, {"music", false}};
    runThenRestart([&] { store().set("entry", entry); });
    EXPECT_EQ(store().get("entry"), entry);
}

TEST_F(StoreTest, SteadyChangesAreWrittenWithinASecondAndOnlyWhenTheyDiffer) {
    // Ten sets 100 ms apart cover one second, by whose end the 7 must be stored. The repeats
    // change nothing, so the count is still 1 five seconds later.
    for (int i = 0; i < 10; ++i) {
        store().set("score", 7);
        advance(100);
    }
    EXPECT_EQ(saved()["score"], 7);
    advance(5000);
    EXPECT_EQ(headless.storage().writeCount, 1);
}

TEST_F(StoreTest, OneTurnsChangesAreWrittenTogetherAtItsEnd) {
    store().set("first", 1);
    store().flushThisTurn();
    store().set("second", 1);
    store().flushThisTurn();
    // Both requests are still pending here; `advance(0)` ends the turn without moving time on, and
    // one write carries both keys.
    EXPECT_EQ(headless.storage().writeCount, 0);
    advance(0);
    EXPECT_EQ(saved(), Value(Map{{"first", 1}, {"second", 1}}));

    // Going into the background cannot wait for the end of the turn, even for what it makes others save.
    const Subscription pausing = stage().addEventListener(Event::DEACTIVATE, [] {
        store().set("paused", true);
        store().flushThisTurn();
    });
    headless.runtime().setActive(false);
    EXPECT_EQ(saved()["paused"], true);
    advance(5000);
    // One write for the first turn and one for the deactivation; a third would mean that the pause
    // had left a timed write behind.
    EXPECT_EQ(headless.storage().writeCount, 2);
}

TEST_F(StoreTest, DamageIsSetAsideAndReportedOnce) {
    save(Map{{"score", 7}});
    blob()[4] ^= 1;
    const Bytes damaged = blob();

    EXPECT_TRUE(store().get("score").isUndefined());
    store().set("score", 1);
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(saved()["score"], 1);
    EXPECT_EQ(headless.storage().blobs["game.damaged"], damaged);
    EXPECT_THAT(headless.logLines, ElementsAre(HasSubstr("damaged")));
}

TEST_F(StoreTest, ARefusedWriteIsLoggedAndMadeUpLater) {
    headless.storage().refuseWrites = true;
    store().set("score", 7);
    EXPECT_FALSE(store().flush());
    // The single matcher below wants exactly one log line, so this second failure must not log
    // again.
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(store().get("score"), 7);
    EXPECT_THAT(headless.logLines, ElementsAre(HasSubstr("could not be written")));

    headless.storage().refuseWrites = false;
    // No new `set` comes before this, so the refused 7 must still count as unsaved.
    Store::flushAll();
    EXPECT_EQ(saved()["score"], 7);
}

TEST_F(StoreTest, WhatCouldNotBeReadIsNotOverwritten) {
    save(Map{{"score", 7}});
    headless.storage().refuseReads = true;
    store().set("score", 0);
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(saved()["score"], 7);
}

TEST_F(StoreTest, KeepsWhatAnotherCopyWroteUnlessCleared) {
    save(Map{{"theirs", 1}});
    store().set("ours", 1);
    // Replaces the blob behind the open store; the flush must add `ours` without putting back the
    // old 1.
    save(Map{{"theirs", 2}});
    store().flush();
    EXPECT_EQ(saved(), Value(Map{{"theirs", 2}, {"ours", 1}}));

    store().clear();
    store().set("fresh", 1);
    store().flush();
    EXPECT_EQ(saved(), Value(Map{{"fresh", 1}}));
}
