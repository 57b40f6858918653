/*
 * Offers the requests to the game service as typed methods, with the codes and keys for reading
 * its answers. The methods return nothing: each passes a Call through sendForGame, and the answer
 * is told apart by its reply type. The constants hold the texts and numbers that are exchanged
 * with the server, so changing a value, unlike renaming a constant, changes what is understood. A
 * Text may be missing altogether, which is not the same as holding an empty string.
 */
#pragma once

#include "api/params.h"
#include "engine/remoting/remoting_engine_gateway.h"

namespace engine {

/// The game service. Its reply types are those of `RemotingGameEvent`; its score filters are the facade's.
class GameGateway final : public RemotingEngineGateway, public api::VerimondApiParams {
public:
    // NO_ERROR and SESSION_ERROR, which SharingModule also reads through this class, are inherited
    // rather than declared here.
    static constexpr int LEADER_BOARD_NOT_EXIST = 5;
    static constexpr int UNKNOWN_ERROR = 6;
    // On this code SharingModule hands the reply's ERROR_FIELDS to a form, provided its kind has
    // an action for it; otherwise the code is treated as a refusal.
    static constexpr int FIELDS_ERROR = 7;
    static constexpr int SET_NOT_EXIST = 8;
    static constexpr int LEVEL_NOT_EXIST = 9;
    static constexpr int AVATAR_NOT_EXIST = 10;
    static constexpr int FILTER_ERROR = 11;
    static constexpr int CHALLENGE_NOT_EXIST = 12;

    // SET_URL and GALLERY_URL share the text "url", so the key alone does not tell which reply a
    // value came from.
    static constexpr std::string_view SET_URL = "url";
    static constexpr std::string_view GALLERY_URL = "url";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view LEVEL_URL = "level_url";
    static constexpr std::string_view LEVEL_IMAGE_URL = "image_url";
    static constexpr std::string_view AVATAR_ID = "avatar_id";

    static constexpr std::string_view CHALLENGE_ID = "challenge_id";
    static constexpr std::string_view CHALLENGE_PLAYERS = "challenge_players";
    static constexpr std::string_view CHALLENGE_WINNER = "challenge_winner";

    static constexpr std::string_view GAME_NAME = "game_name";
    static constexpr std::string_view SERVER_TIME = "server_time";
    static constexpr std::string_view LEADER_BOARD = "leader_board";
    static constexpr std::string_view LEADER_BOARD_NAME = "leader_board_name";
    static constexpr std::string_view LEADER_BOARD_SORT = "leader_board_sort";
    // The text ends in "name" although the constant speaks of a key; the text is what a lookup
    // uses.
    static constexpr std::string_view LEADER_BOARD_SECURE_KEY_OBJ = "leader_board_secure_name";
    static constexpr std::string_view LEADER_BOARD_SCORE_TYPE = "leader_board_score_type";
    static constexpr std::string_view LEADER_BOARD_SCORE_TYPE_NUMBER = "leader_board_score_type_number";
    static constexpr std::string_view LEADER_BOARD_SCORE_TYPE_TIME = "leader_board_score_type_time";
    static constexpr std::string_view STRUCTURE = "structure";
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view MY_SCORE = "my_score";
    // The texts "id" and "name" recur among the ACH_ constants, and SC_SCORE equals SCORE, so pick
    // a constant by the map it is read from and not by its text.
    static constexpr std::string_view LB_ID = "id";
    static constexpr std::string_view LB_NAME = "name";
    static constexpr std::string_view LB_DEFAULT = "default";

    static constexpr std::string_view SC_RATING = "rating";
    static constexpr std::string_view SC_USER_ID = "user_id";
    static constexpr std::string_view SC_USER_NICKNAME = "user_nickname";
    static constexpr std::string_view SC_USER_AVATAR_40x40 = "user_avatar_40x40";
    static constexpr std::string_view SC_SCORE = "score";
    static constexpr std::string_view SC_COUNTRY = "country";
    static constexpr std::string_view SC_TIME = "time";

    static constexpr std::string_view ACHIVMENTS = "achivments";
    static constexpr std::string_view ACHIVMENTS_SORT = "achivments_sort";
    // getAchivments falls back to this one when it is given no filter.
    static constexpr std::string_view ACHIVMENT_FILTER_ALL = "filter_all";
    static constexpr std::string_view ACHIVMENT_FILTER_MY = "filter_my";
    static constexpr std::string_view ACHIVMENT_FILTER_FRIENDS = "filter_friends";
    // takeAchivments also reads this key from the medals it is handed, to put each id into the
    // signature.
    static constexpr std::string_view ACH_ID = "id";
    static constexpr std::string_view ACH_NAME = "name";
    static constexpr std::string_view ACH_DESCRIPTION = "description";
    static constexpr std::string_view ACH_POINTS = "points";
    static constexpr std::string_view ACH_IMAGE = "image";
    static constexpr std::string_view ACH_TAKEN = "taken";
    static constexpr std::string_view ACH_SECURE_KEY_OBJ = "secure_key_obj";
    static constexpr std::string_view ACH_FRIEND = "friend";
    static constexpr std::string_view ACH_SHOW = "show";
    static constexpr std::string_view ACH_VALUE = "value";

    // Applies in two places: as the default argument of getScore, and in the "getScore" operation
    // for a null or undefined amount.
    static constexpr double DEFAULT_SCORE_ROWS = 50;

    // Callable without arguments, as the factory in registerEngine requires. The address is handed
    // on to the base class.
    explicit GameGateway(const Text& address = std::nullopt);

    /// Pictures are PNG files. A level's may be empty, for none.
    void sendSet(const Text& set);
    void sendGallery(const rt::Bytes& picture);
    // The fields are turned into JSON text before they are sent, as in sendUrlToFriends.
    void sendLevel(const Text& level, const rt::Bytes& picture, const rt::Value& fields);
    void rateLevel(const Text& levelId, double rate);
    void sendUrlToFriends(const Text& address, const rt::Value& fields);
    void saveAvatar(const Text& avatarId, const Text& avatar, const rt::Bytes& picture);

    // These four go through query, so the id is both sent and signed.
    void getChallenge(const Text& challengeId);
    void getSet(const Text& setId);
    void getLevel(const Text& levelId);
    void getAvatar(const Text& avatarId);

    /// The keys of boards and medals only enter the signature.
    void getScore(const Text& board = {}, const Text& filter = {}, double amount = DEFAULT_SCORE_ROWS);
    void getLeaderBoardInfo(const Text& board);
    void submitScore(const Text& board, const Text& boardKey, double score, const Text& scoreData,
                     const Text& challengeId);
    void getAchivments(const Text& filter = {});
    /// Each medal is a map of "id" and "value", with its key at the same position.
    void takeAchivments(const rt::List& medals, const rt::List& medalKeys);

private:
    /// Puts the site, the session id and the game info before the call's own arguments.
    void sendForGame(Call call);
    /// For the calls whose one argument is signed too.
    void query(std::string_view method, std::string_view replyType, const Text& argument);
};

}  // namespace engine
