/*
 * Lists the game's medals and records the ones a player claims. Each listed medal carries a packed
 * submit key, and a claim must be signed with the same key, which ties claiming to having the
 * list. Reading works without a player; claiming needs one.
 */
#include "portal/addresses.h"
#include "portal/catalog.h"
#include "portal/gateway/operations.h"
#include "runtime/data/packed_object.h"

namespace portal::operations {

namespace {

constexpr int MAX_FRIENDS_MEDALS = 50;

// The key's name is the medal's id with "achivment" added, so medal "m1" packs its key as
// "m1achivment". `taken` is about the caller, whoever's award is being described.
rt::Map describe(const Call& call, const Medal& medal, bool taken) {
    const rt::Map key{{medal.id + "achivment", call.records().submitKey(medal.id)}};
    return {{"id", medal.id},
            {"name", medal.name},
            {"description", medal.description},
            {"points", medal.points},
            {"image", call.address(filePath(medal.picture))},
            {"taken", taken ? 1 : 0},
            {"secure_key_obj", rt::cryptObj(key)}};
}

// `won` holds the caller's own medals, so "taken" shows whether the caller has the medal that the
// friend won.
rt::List friendsMedals(const Call& call, const Account& player, const std::set<std::string>& won) {
    rt::List entries;
    for (const Award& award : call.records().medals.wonByOthers(player, MAX_FRIENDS_MEDALS)) {
        const Medal* medal = catalog().findMedal(award.medal);
        // An award may name a medal that the catalog lacks. It is skipped, so the list can be
        // shorter than the limit.
        if (!medal) continue;
        rt::Map entry = describe(call, *medal, won.contains(medal->id));
        entry.set("friend", rt::Map{{"user_profile", call.profileOf(award.player)}});
        entries.emplace_back(std::move(entry));
    }
    return entries;
}

}  // namespace

// Open to a signed-out player: without the list the game would neither announce medals nor claim them later.
rt::Value getAchivments(const Call& call) {
    call.verify({call["session"], call["filter"]});
    const std::string filter = call.text("filter");
    const auto player = call.player();
    // Nobody signed in means an empty set: "filter_all" then shows every medal as not taken, and
    // "filter_my" shows none.
    const auto won = player ? call.records().medals.wonBy(*player) : std::set<std::string>();

    rt::List entries;
    if (filter == "filter_all" || filter == "filter_my") {
        for (const Medal& medal : catalog().medals) {
            const bool taken = won.contains(medal.id);
            if (taken || filter == "filter_all") entries.emplace_back(describe(call, medal, taken));
        }
    } else if (filter != "filter_friends") {
        // Refused even when nobody is signed in. A signed-out player asking for "filter_friends"
        // passes this test and gets an empty list.
        throw Refusal{code::FILTER_ERROR};
    } else if (player) {
        entries = friendsMedals(call, *player, won);
    }
    return rt::Map{{"achivments_sort", filter}, {"achivments", entries}};
}

rt::Value takeAchivments(const Call& call) {
    const rt::Value claims = call.json("medals");
    // Bounds the work on claims that are not verified yet.
    if (!claims.isList() || claims.size() > catalog().medals.size()) {
        throw Refusal{code::FIELDS_ERROR, {"medals"}};
    }
    rt::List signedInputs{call["session"]};
    for (const rt::Value& claim : claims.list()) {
        const Medal* medal = catalog().findMedal(claim["id"].textOr());
        if (!medal) throw Refusal{code::FIELDS_ERROR, {"medals"}};
        // One input per claim, in the order of the claims. For m1 and m2 with keys k1 and k2, the
        // signature covers the session, "m1k1" and "m2k2".
        signedInputs.emplace_back(medal->id + call.records().submitKey(medal->id));
    }
    // Can only come after the loop, which builds the signed inputs, and must come before the first
    // award.
    call.verify(signedInputs);

    const Account player = call.requirePlayer();
    rt::List taken;
    for (const rt::Value& claim : claims.list()) {
        call.records().medals.award(player, claim["id"].toString());
        taken.emplace_back(rt::Map{{"id", claim["id"]}});
    }
    return taken;
}

}  // namespace portal::operations
