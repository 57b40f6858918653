#pragma once

#include "portal/picture.h"
#include "portal/records/database.h"

namespace portal {

/// An avatar's picture at each of its sizes. Making them takes a while, so it comes before a transaction.
struct AvatarFiles {
    explicit AvatarFiles(const Picture& picture);

    std::array<rt::Bytes, AVATAR_SIZES.size()> pngs;
};

/// Uploaded pictures. Each has a new name, since clients keep pictures by their address.
class Pictures {
public:
    explicit Pictures(Database& database) : database_(database) {}

    /// Keeps the file as it is and gives its name.
    std::string add(const rt::Bytes& png);
    /// Keeps them and gives the avatar's name.
    std::string addAvatar(const AvatarFiles& files);
    std::optional<rt::Bytes> find(std::string_view name);

private:
    void insert(const std::string& name, const rt::Bytes& png);

    Database& database_;
};

}  // namespace portal
