/*
 * Parses an XML document, from its file in debug mode and otherwise from the content embedded in
 * the class.
 */
#include "framework/core/depositary/configurations_resource.h"

namespace framework {

void VerimondFrameworkConfigurationsResource::loadContent() {
    const auto parse = [this](rt::ByteView file) { document_ = rt::parseXml(rt::asText(file)); };
    if (debugMode()) return loadFile(parse, [this] { complete(); });
    parse(classContent);
    complete(true);
}

}  // namespace framework
