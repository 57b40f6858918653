#include "portal/records/pictures.h"

#include "runtime/data/digest.h"

namespace portal {

std::string Pictures::add(const rt::Bytes& png) {
    std::string name = rt::secureRandomHex(8) + ".png";
    insert(name, png);
    return name;
}

AvatarFiles::AvatarFiles(const Picture& picture) {
    for (std::size_t at = 0; at < AVATAR_SIZES.size(); ++at)
        pngs[at] = picture.thumbnail(AVATAR_SIZES[at]).toPng();
}

std::string Pictures::addAvatar(const AvatarFiles& files) {
    std::string avatar = rt::secureRandomHex(8);
    for (std::size_t at = 0; at < AVATAR_SIZES.size(); ++at)
        insert(avatarPicture(avatar, AVATAR_SIZES[at]), files.pngs[at]);
    return avatar;
}

std::optional<rt::Bytes> Pictures::find(std::string_view name) {
    const rt::Value row = database_.queryRow("SELECT png FROM pictures WHERE name = ?", {name});
    if (row.isUndefined()) return std::nullopt;
    return row["png"].bytes();
}

void Pictures::insert(const std::string& name, const rt::Bytes& png) {
    database_.query("INSERT INTO pictures VALUES (?, ?)", {name, png});
}

}  // namespace portal
