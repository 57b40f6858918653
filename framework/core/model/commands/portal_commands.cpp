/*
 * Carries out the commands that reach the portal: pictures, sets, links, medals and scores. Each
 * checks its parameters and looks up what they name, then hands the result to the API facade.
 * Medals and leaderboards are found by the id in the action but sent under their hash id and name.
 */
#include <algorithm>
#include <cmath>

#include "api/api.h"
#include "api/links.h"
#include "framework/core/model/commands/command.h"
#include "framework/core/structure/portal_entries.h"
#include "framework/framework.h"
#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/platform/host.h"

namespace framework::commands {
namespace {

using api::VerimondApi;
using api::VerimondApiLinks;

// A zero can't be used here, so missing, empty, unreadable and literal 0 all give the fallback.
// With a fallback of 1, "0" gives 1 and "2" gives 2.
double nonZero(const Call& call, std::size_t position, double fallback) {
    const double value = call.number(position, 0);
    return value == 0 ? fallback : value;
}

/// Hands `send` the first child of the list, with the width and the height.
template <class Send>
void withPicture(const Call& call, Send send) {
    VerimondApi::Clip picture;
    try {
        const auto children = call.children();
        // Only the first child counts. The cast leaves null for an object that can't hold
        // children, which is then reported like an empty list.
        if (!children.empty()) picture = std::dynamic_pointer_cast<rt::Sprite>(children.front().object);
        if (!picture) throw rt::Error("The list names no display container");
    } catch (const rt::Error& failure) {
        call.warn(failure.what());
        return call.warnOfParams("");
    }
    // Outside the try, so a failure in sending isn't reported as a bad list; it goes to whoever
    // runs the command.
    send(picture, nonZero(call, 1, VerimondApi::PICTURE_WIDTH),
         nonZero(call, 2, VerimondApi::PICTURE_HEIGHT));
}

/// On a phone, more games are to be found in its store.
std::string_view moreGamesLink() {
    // The platform is told by the first three letters of the version text; whatever matches
    // neither prefix gets the portal's own link.
    const std::string& platform = rt::host().facts().version;
    if (platform.starts_with("IOS")) return VerimondApiLinks::TO_STORE_APPLE;
    if (platform.starts_with("AND")) return VerimondApiLinks::TO_STORE_ANDROID;
    return VerimondApiLinks::TO_PORTAL_BY_MORE_GAMES;
}

}  // namespace

void sendImageGallery(const Call& call) {
    withPicture(call, VerimondApi::sendImageGallery);
}

void printImage(const Call& call) {
    withPicture(call, VerimondApi::printImage);
}

void saveImage(const Call& call) {
    withPicture(call, [&](const VerimondApi::Clip& picture, double width, double height) {
        VerimondApi::saveImage(picture, width, height, nonZero(call, 3, 1));
    });
}

void sendSet(const Call& call) {
    const auto set = call.given(0);
    if (!set) call.warn("The set is missing");
    VerimondApi::sendSet(set.value_or(""));
}

void navigateTo(const Call& call) {
    const std::string link = call.text(0);
    // Only the link for more games is swapped by platform; any other goes on exactly as the action
    // gave it.
    VerimondApi::navigateTo(link == VerimondApiLinks::TO_PORTAL_BY_MORE_GAMES ? moreGamesLink() : link);
}

void unlockMedal(const Call& call) {
    const auto* medal = VerimondFramework::medals()->getMedalByID(call.text(0));
    if (!medal) return call.warn("Medal '" + call.text(0) + "' is not exist.");
    const auto value = call.filled(1);
    // A missing or empty value is sent as the number 0, a filled one as the text it was written
    // in.
    VerimondApi::unlockMedal(medal->hash_id(), medal->name(), value ? rt::Value(*value) : 0);
}

void sendScore(const Call& call) {
    const auto* board = VerimondFramework::leaderboards()->getleaderboardByID(call.text(0));
    if (!board) return call.warn("Leaderboard '" + call.text(0) + "' is not exist.");
    // A score left out counts as 0, but an unreadable one must not: it is kept as no number so
    // that the next line can refuse it, where `Call::number` would have hidden it behind a
    // fallback.
    const double score = rt::textToNumber(call.given(1).value_or("0"));
    if (!std::isfinite(score)) return call.warn("The score '" + call.text(1) + "' is not a number");
    // Negative scores are raised to zero: "-5" is sent as 0, "120" as 120.
    VerimondApi::sendScore(board->hash_id(), board->name(),
                           std::make_shared<api::NumberCrypto>(std::max(0.0, score)));
}

}  // namespace framework::commands
