/*
 * Builds the portal's fixed data from the embedded files and hands it out read-only. The first
 * call of catalog() parses the game's description and the phrases and unpacks the pictures; later
 * calls share that one instance, so pointers and references into it stay valid while the program
 * runs.
 */
#include "portal/catalog.h"

#include <algorithm>

#include "embedded/portal_files.h"
#include "embedded/portal_game.h"
#include "embedded/portal_phrases.h"
#include "runtime/data/bundle.h"
#include "runtime/data/text.h"
#include "runtime/data/xml.h"

namespace portal {

namespace {

// Keys each child's text by its element name in upper case, so a child named `en` is stored under
// "EN".
rt::Map byLanguage(const rt::XmlElement& element) {
    rt::Map texts;
    for (const auto& text : element.children()) texts.set(rt::toUpper(text.name()), text.text());
    return texts;
}

Catalog readCatalog() {
    Catalog result;
    const auto game = rt::parseXml(rt::asText(embedded::portal_game()));
    result.gameId = game.attribute("id");
    result.gameTitle = game.attribute("title");
    for (const auto& board : game.children("board")) {
        result.boards.push_back({board.attribute("id"), byLanguage(board.child("name"))});
    }
    for (const auto& medal : game.children("medal")) {
        result.medals.push_back({medal.attribute("id"), byLanguage(medal.child("name")),
                                 byLanguage(medal.child("description")), medal.attribute("picture") + ".png",
                                 std::stoi(medal.attribute("points"))});
    }
    for (const auto& phrase : rt::parseXml(rt::asText(embedded::portal_phrases())).children()) {
        result.phrases.set(phrase.name(), byLanguage(phrase));
    }
    result.files = rt::readBundle(embedded::portal_files());
    for (const auto& [name, content] : result.files) {
        // An avatar counts as a default one when its small picture is in the bundle. Cutting at
        // the last dash keeps earlier ones: "red-fox-40x40.png" gives "red-fox".
        if (name.ends_with("-40x40.png")) result.defaultAvatars.push_back(name.substr(0, name.rfind('-')));
    }
    return result;
}

// The result points into the vector, so the vector must not be changed while it is in use.
template <class Entry>
const Entry* findById(const std::vector<Entry>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const Board* Catalog::findBoard(std::string_view id) const {
    return findById(boards, id);
}

const Medal* Catalog::findMedal(std::string_view id) const {
    return findById(medals, id);
}

const Catalog& catalog() {
    static const Catalog instance = readCatalog();
    return instance;
}

}  // namespace portal
