#include "api/assets/skins.h"

#include "embedded/api_skins.h"
#include "runtime/media/library.h"

namespace api {

std::shared_ptr<rt::MovieClip> createSkin(std::string_view className) {
    static rt::Library library(embedded::api_skins());
    return library.create(className);
}

}  // namespace api
