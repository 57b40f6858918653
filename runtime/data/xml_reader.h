#pragma once

#include <string_view>

namespace rt {

class XmlBuilder;

/// A small XML reader for hosts whose own parser is slow to reach: elements, attributes, character data,
/// CDATA sections, the five named references and character references. Comments, processing instructions
/// and a document type are passed over, and a reference to a declared entity is kept as it is written.
/// `text` is UTF-8 without zeros. Throws `Error`, naming the line.
void readXml(std::string_view text, XmlBuilder& builder);

}  // namespace rt
