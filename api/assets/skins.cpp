/*
 * Serves the built-in skins from one library, which is made from the embedded data at first use
 * and shared by creating and reading ahead.
 */
#include "api/assets/skins.h"

#include "embedded/api_skins.h"
#include "runtime/media/library.h"

namespace api {
namespace {

rt::Library& library() {
    // A function's static is built once, on the first call, so a program that needs no built-in
    // skin doesn't pay for it.
    static rt::Library library(embedded::api_skins());
    return library;
}

}  // namespace

std::shared_ptr<rt::MovieClip> createSkin(std::string_view className) {
    return library().create(className);
}

bool readSkinAhead(std::string_view className, const std::function<bool()>& enough) {
    return library().readAhead(className, enough);
}

}  // namespace api
