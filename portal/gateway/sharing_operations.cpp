/*
 * Takes in what players share (sets, levels, avatars, gallery pictures, a message to a friend) and
 * hands the stored items back by id. Each operation verifies the values it is called with, then
 * validates the input and works through the call's records. Bad input leaves as a `Refusal`, which
 * carries a code and, for form fields, their names. Sets, levels and gallery pictures are answered
 * with an address made from the saved id, an avatar with the id itself.
 */
#include <algorithm>
#include <regex>

#include "portal/addresses.h"
#include "portal/gateway/operations.h"
#include "portal/picture.h"
#include "portal/slow_work.h"
#include "runtime/data/text.h"
#include "runtime/data/web_address.h"

namespace portal::operations {

namespace {

// In bytes.
constexpr std::size_t MAX_LINE = 254;
// In bytes as well. It bounds the address, the whole list of recipients and the message text;
// exactly 4000 still passes.
constexpr std::size_t MAX_PARAGRAPH = 4000;

// The sizes that the game sends: the engine captures every avatar at one size, and the game's other pictures
// are no larger than its stage. Decoding anything larger would only cost a worker's time.
constexpr PictureSize AVATAR_UPLOAD{516, 330};
// These two bound level and gallery pictures; an avatar has its single size instead.
constexpr PictureSize SMALLEST_UPLOAD{1, 1};
constexpr PictureSize LARGEST_UPLOAD{640, 480};

// An item of another kind counts as missing: a level's id given to `getSet` ends in
// `SET_NOT_EXIST`, as an unknown id does.
SharedItem requireItem(const Call& call, std::string_view kind, int codeWhenMissing) {
    const auto item = call.records().sharedItems.find(call.text("id"));
    if (!item || item->kind != kind) throw Refusal{codeWhenMissing};
    return *item;
}

// The type is checked as well as the length, and the refusal names the field. The text is kept
// exactly as sent, without trimming.
std::string requireData(const Call& call, const std::string& name) {
    if (!call[name].isText() || call.text(name).empty()) throw Refusal{code::FIELDS_ERROR, {name}};
    return call.text(name);
}

// Pictures are decoded before the call's transaction begins, and refused only where they are kept.

std::optional<Picture> readPicture(const Call& call, PictureSize smallest, PictureSize largest) {
    // Lives until the function returns, so the decoding falls inside the turn and the caller's
    // work on the records after it.
    const SlowWork turn;
    return Picture::fromPng(call["picture"].bytes(), smallest, largest);
}

// The files are made within the same turn as the decoding. A picture that cannot be read gives
// nothing here, and `require` turns that into a refusal later.
std::optional<AvatarFiles> makeAvatar(const Call& call) {
    const SlowWork turn;
    // One size serves as both bounds, which leaves no range to choose from.
    const auto picture = Picture::fromPng(call["picture"].bytes(), AVATAR_UPLOAD, AVATAR_UPLOAD);
    return picture ? std::optional<AvatarFiles>(*picture) : std::nullopt;
}

// Serves both `Picture` and `AvatarFiles`. The result refers into the optional, so the optional
// has to outlive it.
template <typename Kept>
const Kept& require(const std::optional<Kept>& kept) {
    if (!kept) throw Refusal{code::FIELDS_ERROR, {"picture"}};
    return *kept;
}

// The decoded picture is only proof that the upload is acceptable: what gets stored are the bytes
// as they were sent.
std::string keepPicture(const Call& call, const std::optional<Picture>& picture) {
    require(picture);
    return call.records().pictures.add(call["picture"].bytes());
}

// Saving has to come first, because the path is built from the id that it returns.
std::string publish(const Call& call, const SharedItem& item) {
    return call.address(sharedPath(call.records().sharedItems.save(item)));
}

// From 1 to 254 bytes. Bytes are counted, not letters, so a letter encoded in two bytes counts
// twice.
bool isLine(std::string_view text) {
    return !text.empty() && text.size() <= MAX_LINE;
}

bool isEmail(const std::string& text) {
    static const std::regex FORM(R"([^@\s,]+@([^@\s,.]+\.)+[^@\s,.]{2,})");
    return isLine(text) && std::regex_match(text, FORM);
}

bool isEmailList(std::string_view text) {
    if (text.size() > MAX_PARAGRAPH) return false;
    std::vector<std::string> emails = rt::split(text, ",");
    std::ranges::transform(emails, emails.begin(), rt::trim);
    std::erase(emails, "");
    return !emails.empty() && std::ranges::all_of(emails, isEmail);
}

}  // namespace

// Open to a signed-out player, like `sendUrlToFriend`: their dialogs offer no way to sign in.
rt::Value sendSet(const Call& call) {
    call.verify({call["session"]});
    SharedItem set{.kind = std::string(SharedItem::SET), .data = requireData(call, "set")};
    // Without a signed-in player the owner stays at its default, and the set is saved all the
    // same.
    if (const auto player = call.player()) set.owner = player->id;
    return rt::Map{{"url", publish(call, set)}};
}

rt::Value getSet(const Call& call) {
    call.verify({call["session"], call["id"]});
    return requireItem(call, SharedItem::SET, code::SET_NOT_EXIST).data;
}

rt::Value sendLevel(const Call& call) {
    call.verify({call["level"], call["session"]});
    // The picture is optional: no bytes means a level without one. Bytes that came but do not
    // decode are still refused, by `keepPicture`.
    const bool shown = !call["picture"].bytes().empty();
    const auto picture = shown ? readPicture(call, SMALLEST_UPLOAD, LARGEST_UPLOAD) : std::nullopt;
    SharedItem level{.kind = std::string(SharedItem::LEVEL), .owner = call.requirePlayer().id};
    // Trimmed before the check, so a name of blanks alone is refused as empty.
    level.title = rt::trim(call.json("fields")["level_name"].textOr());
    if (!isLine(level.title)) throw Refusal{code::FIELDS_ERROR, {"level_name"}};
    level.data = requireData(call, "level");
    if (shown) level.picture = keepPicture(call, picture);
    return rt::Map{{"level_url", publish(call, level)}};
}

rt::Value getLevel(const Call& call) {
    call.verify({call["session"], call["id"]});
    const SharedItem level = requireItem(call, SharedItem::LEVEL, code::LEVEL_NOT_EXIST);
    // A level saved without a picture still has the `image_url` key, with an empty text.
    return rt::Map{{"level", level.data},
                   {"image_url", level.picture ? call.address(filePath(*level.picture)) : ""},
                   {"level_url", call.address(sharedPath(level.id))}};
}

rt::Value rateLevel(const Call& call) {
    call.verify({call["rate"], call["session"]});
    const Account player = call.requirePlayer();
    const SharedItem level = requireItem(call, SharedItem::LEVEL, code::LEVEL_NOT_EXIST);
    const double rate = call["rate"].toNumber();
    // Both ends are allowed, and so are fractions such as 3.5. The range is written as a negation
    // because NaN fails both comparisons and is thereby refused; testing for `rate < 0 || rate >
    // 5` would let it through.
    if (!call["rate"].isNumber() || !(rate >= 0 && rate <= 5)) throw Refusal{code::FIELDS_ERROR, {"rate"}};
    call.records().sharedItems.rate(level, player, rate);
    return nullptr;
}

rt::Value sendAvatar(const Call& call) {
    call.verify({call["session"], call["id"], call["avatar"], call["picture"].bytes().size()});
    const auto files = makeAvatar(call);
    const Account player = call.requirePlayer();
    SharedItem avatar{.kind = std::string(SharedItem::AVATAR), .owner = player.id};
    avatar.data = requireData(call, "avatar");
    // `require` throws before anything is added, so a bad picture changes neither the account nor
    // the shared item. The account gets the files made from the picture, the item below the bytes
    // as sent.
    call.records().accounts.setAvatar(player, call.records().pictures.addAvatar(require(files)));
    avatar.picture = call.records().pictures.add(call["picture"].bytes());

    // The game may have been started on someone else's avatar, and that one must stay as it is.
    const auto earlier = call.records().sharedItems.find(call.text("id"));
    // The id is taken over only from an avatar of this same player. An unknown id, an item of
    // another kind or another owner's avatar leaves it unset.
    if (earlier && earlier->kind == avatar.kind && earlier->owner == player.id) avatar.id = earlier->id;
    return rt::Map{{"avatar_id", call.records().sharedItems.save(avatar)}};
}

rt::Value getAvatar(const Call& call) {
    call.verify({call["session"], call["id"]});
    return requireItem(call, SharedItem::AVATAR, code::AVATAR_NOT_EXIST).data;
}

rt::Value sendGallery(const Call& call) {
    call.verify({call["session"]});
    // Here the picture is the item itself, so it is decoded even when no bytes came, unlike in
    // `sendLevel`.
    const auto picture = readPicture(call, SMALLEST_UPLOAD, LARGEST_UPLOAD);
    // Initializers run in the order written: a missing player is noticed before the picture is
    // added.
    const SharedItem item{.kind = std::string(SharedItem::GALLERY),
                          .owner = call.requirePlayer().id,
                          .picture = keepPicture(call, picture)};
    return rt::Map{{"url", publish(call, item)}};
}

rt::Value sendUrlToFriend(const Call& call) {
    call.verify({call["session"], call["address"]});
    const rt::Value fields = call.json("fields");
    const auto field = [&](std::string_view name) { return rt::trim(fields[name].textOr()); };
    const FriendMessage message{call.text("address"), field("user_name"), field("user_email"),
                                field("friend_emails"), field("user_message")};
    // The address comes with the call, not from the form, so this refusal names no field.
    if (!rt::isWebAddress(message.address) || message.address.size() > MAX_PARAGRAPH) {
        throw Refusal{code::UNKNOWN_ERROR};
    }
    // The faults are gathered, so that one refusal names them all: a blank name together with the
    // address "ann@example" gives `user_name` and `user_email`.
    std::vector<std::string> wrong;
    if (!isLine(message.senderName)) wrong.emplace_back("user_name");
    if (!isEmail(message.senderEmail)) wrong.emplace_back("user_email");
    if (!isEmailList(message.recipients)) wrong.emplace_back("friend_emails");
    // Only the length counts; an empty message is accepted.
    if (message.text.size() > MAX_PARAGRAPH) wrong.emplace_back("user_message");
    if (!wrong.empty()) throw Refusal{code::FIELDS_ERROR, wrong};
    call.records().sharedItems.recordMessage(message);
    return nullptr;
}

}  // namespace portal::operations
