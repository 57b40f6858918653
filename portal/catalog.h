#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/data/value.h"

namespace portal {

// Names and descriptions are maps of texts by language code, as the replies carry them.

struct Board {
    std::string id;
    rt::Value name;
};

struct Medal {
    std::string id;
    rt::Value name;
    rt::Value description;
    std::string picture;
    int points = 0;
};

/// What is built into the portal and never changes.
struct Catalog {
    std::string gameId;
    std::string gameTitle;
    std::vector<Board> boards;
    std::vector<Medal> medals;
    /// The pages' texts, by name and then by language code.
    rt::Map phrases;
    /// The pictures, the style sheet and the font, by file name.
    std::map<std::string, rt::ByteView> files;
    std::vector<std::string> defaultAvatars;

    /// Null when there is none.
    const Board* findBoard(std::string_view id) const;
    const Medal* findMedal(std::string_view id) const;
};

const Catalog& catalog();

}  // namespace portal
