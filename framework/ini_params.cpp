/*
 * Imports the start-up document on construction; `multilanguage` asks the language facade, not the
 * `languages` parameter.
 */
#include "framework/ini_params.h"

#include "api/localization.h"

namespace framework {

VerimondFrameworkIniParams::VerimondFrameworkIniParams(const rt::XmlElement& root) : Structure(root) {
    Structure::importFromXML(root);
}

bool VerimondFrameworkIniParams::multilanguage() {
    return api::VerimondApiLocalization::languages().size() > 1;
}

}  // namespace framework
