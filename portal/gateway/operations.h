/*
 * Declares the operations that the gateway's table runs by their remote names. Each receives a
 * Call whose arguments are already named and counted but not yet verified, so checking the
 * signature is up to the operation. Returning lets the gateway commit; throwing drops the changes.
 */
#pragma once

#include "portal/gateway/call.h"

// Each gives the "value" of its reply or throws a `Refusal`.
namespace portal::operations {

rt::Value getUserProfileBySession(const Call& call);
rt::Value getUserProfileByLogin(const Call& call);
rt::Value getUserProfileByHash(const Call& call);
rt::Value userLogout(const Call& call);

rt::Value getLeaderBoardInfo(const Call& call);
rt::Value submitScore(const Call& call);
rt::Value getScore(const Call& call);
rt::Value getChallenge(const Call& call);

rt::Value getAchivments(const Call& call);
rt::Value takeAchivments(const Call& call);

rt::Value sendSet(const Call& call);
rt::Value getSet(const Call& call);
rt::Value sendLevel(const Call& call);
rt::Value getLevel(const Call& call);
rt::Value rateLevel(const Call& call);
rt::Value sendAvatar(const Call& call);
rt::Value getAvatar(const Call& call);
rt::Value sendGallery(const Call& call);
rt::Value sendUrlToFriend(const Call& call);

}  // namespace portal::operations
