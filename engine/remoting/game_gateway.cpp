/*
 * Builds the calls to the game service: the remote method, the reply type, the arguments and the
 * values to be signed. Each public method fills in a Call, directly or through query, and
 * sendForGame puts the common arguments in front before the base class's send takes over. The
 * constructor also offers these methods by name in operations_, where a list of loose values is
 * converted to typed arguments.
 */
#include "engine/remoting/game_gateway.h"

#include "runtime/data/json.h"

namespace engine {
namespace {

using Reply = RemotingGameEvent;

/// The empty text counts as none.
GameGateway::Text unlessEmpty(const GameGateway::Text& text) {
    return text && !text->empty() ? text : std::nullopt;
}

}  // namespace

GameGateway::GameGateway(const Text& address) : RemotingEngineGateway("Default_Models_Amf_Game", address) {
    static constexpr auto text = [](const rt::Value& value) { return value.optionalText(); };
    // The keys are the names of the C++ methods, which can differ from the remote ones: saveAvatar
    // calls "sendAvatar", and sendUrlToFriends calls "sendUrlToFriend". The lambdas hold this, so
    // they may run only while the gateway lives.
    operations_ = {
        {"sendSet", [this](auto& given) { sendSet(text(given[0])); }},
        {"sendGallery", [this](auto& given) { sendGallery(given[0].bytes()); }},
        {"sendLevel", [this](auto& given) { sendLevel(text(given[0]), given[1].bytes(), given[2]); }},
        {"rateLevel", [this](auto& given) { rateLevel(text(given[0]), given[1].toNumber()); }},
        {"sendUrlToFriends", [this](auto& given) { sendUrlToFriends(text(given[0]), given[1]); }},
        {"saveAvatar", [this](auto& given) { saveAvatar(text(given[0]), text(given[1]), given[2].bytes()); }},
        {"getChallenge", [this](auto& given) { getChallenge(text(given[0])); }},
        {"getSet", [this](auto& given) { getSet(text(given[0])); }},
        {"getLevel", [this](auto& given) { getLevel(text(given[0])); }},
        {"getAvatar", [this](auto& given) { getAvatar(text(given[0])); }},
        {"getScore",
         [this](auto& given) {
             // A null or undefined amount becomes 50 rows here, because the default argument of
             // getScore does not apply to a value that is passed explicitly.
             getScore(text(given[0]), text(given[1]),
                      given[2].isNullish() ? DEFAULT_SCORE_ROWS : given[2].toNumber());
         }},
        {"getLeaderBoardInfo", [this](auto& given) { getLeaderBoardInfo(text(given[0])); }},
        {"submitScore",
         [this](auto& given) {
             submitScore(text(given[0]), text(given[1]), given[2].toNumber(), text(given[3]), text(given[4]));
         }},
        {"getAchivments", [this](auto& given) { getAchivments(text(given[0])); }},
        {"takeAchivments", [this](auto& given) { takeAchivments(given[0].list(), given[1].list()); }},
    };
}

void GameGateway::sendSet(const Text& set) {
    sendForGame({"sendSet", Reply::SEND_SET, {set}, {site(), session()}});
}

void GameGateway::sendGallery(const rt::Bytes& picture) {
    sendForGame({"sendGallery", Reply::SEND_GALLERY, {picture}, {site(), session()}});
}

void GameGateway::sendLevel(const Text& level, const rt::Bytes& picture, const rt::Value& fields) {
    // An empty picture goes out as null rather than as zero bytes.
    const rt::Value pictureOrNone = picture.empty() ? rt::Value(nullptr) : picture;
    // The signed inputs have an order of their own: the level stands between the site and the
    // session, not after them as in query.
    sendForGame({"sendLevel",
                 Reply::SEND_LEVEL,
                 {level, pictureOrNone, rt::toJson(fields)},
                 {site(), level, session()}});
}

void GameGateway::rateLevel(const Text& levelId, double rate) {
    sendForGame({"rateLevel", Reply::RATE_LEVEL, {levelId, rate}, {site(), rate, session()}});
}

void GameGateway::sendUrlToFriends(const Text& address, const rt::Value& fields) {
    sendForGame({.method = "sendUrlToFriend",
                 .replyType = Reply::SEND_URL_TO_FRIENDS,
                 .arguments = {address, rt::toJson(fields)},
                 .signedInputs = {site(), session(), address}});
}

void GameGateway::saveAvatar(const Text& avatarId, const Text& avatar, const rt::Bytes& picture) {
    // A missing and an empty id both become "-1". That text is sent and signed alike, so the
    // argument and the signature agree.
    const std::string id = unlessEmpty(avatarId).value_or("-1");
    // The picture enters the signed inputs as its byte count.
    sendForGame({.method = "sendAvatar",
                 .replyType = Reply::SAVE_AVATAR,
                 .arguments = {id, avatar, picture},
                 .signedInputs = {site(), session(), id, avatar, picture.size()}});
}

void GameGateway::getChallenge(const Text& challengeId) {
    query("getChallenge", Reply::GET_CHALLENGE, challengeId);
}

void GameGateway::getSet(const Text& setId) {
    query("getSet", Reply::GET_SET, setId);
}

void GameGateway::getLevel(const Text& levelId) {
    query("getLevel", Reply::GET_LEVEL, levelId);
}

void GameGateway::getAvatar(const Text& avatarId) {
    query("getAvatar", Reply::GET_AVATAR, avatarId);
}

void GameGateway::getScore(const Text& board, const Text& filter, double amount) {
    sendForGame({"getScore", Reply::GET_SCORE, {board, filter, amount}, {site(), session()}});
}

void GameGateway::getLeaderBoardInfo(const Text& board) {
    query("getLeaderBoardInfo", Reply::GET_LEADER_BOARD_INFO, board);
}

void GameGateway::submitScore(const Text& board, const Text& boardKey, double score, const Text& scoreData,
                              const Text& challengeId) {
    // The challenge id keeps its place as the last argument even when there is none.
    sendForGame({.method = "submitScore",
                 .replyType = Reply::SUBMIT_SCORE,
                 .arguments = {board, score, scoreData, unlessEmpty(challengeId)},
                 .signedInputs = {site(), session(), board, boardKey, score}});
}

void GameGateway::getAchivments(const Text& filter) {
    // Only a missing filter becomes "filter_all"; an empty text is passed on as it is.
    query("getAchivments", Reply::GET_ACHIVMENTS, filter.value_or(std::string(ACHIVMENT_FILTER_ALL)));
}

void GameGateway::takeAchivments(const rt::List& medals, const rt::List& medalKeys) {
    rt::List inputs{site(), session()};
    // Each key follows its medal's id: two medals give site, session, first id, first key, second
    // id, second key. The pairs stop at the end of the shorter list.
    for (std::size_t i = 0; i < medalKeys.size() && i < medals.size(); ++i) {
        inputs.insert(inputs.end(), {medals[i][ACH_ID], medalKeys[i]});
    }
    sendForGame({"takeAchivments", Reply::TAKE_ACHIVMENTS, {rt::toJson(medals)}, inputs});
}

// The argument is sent and signed as the same value: getSet with "7" sends "7" after the common
// arguments and signs site, session, "7".
void GameGateway::query(std::string_view method, std::string_view replyType, const Text& argument) {
    sendForGame({method, replyType, {argument}, {site(), session(), argument}});
}

void GameGateway::sendForGame(Call call) {
    // These go in front in this order, so rateLevel ends up sending site, session, game info,
    // level id and rate. The signed inputs stay as the calling method gave them.
    call.arguments.insert(call.arguments.begin(), {site(), session(), gameInfoJson()});
    send(std::move(call));
}

}  // namespace engine
