#pragma once

#include <functional>

#include "runtime/data/xml.h"
#include "runtime/events/subscription.h"

namespace engine {

/// The documents of assets/xml/engine/, by their root elements. One that cannot be read is empty.
struct EngineDepositary {
    static rt::XmlElement sites_xml();
    static rt::XmlElement game_xml();
    static rt::XmlElement skins_xml();
    static rt::XmlElement phrases_xml();
};

/// Fetches a document, and gives `fallback` instead when that fails or brings anything but a document with
/// the fallback's root element.
rt::Subscription loadDocument(const std::string& address, rt::XmlElement fallback,
                              std::function<void(rt::XmlElement)> done);

/// The first child of that name that is marked default="1".
rt::XmlElement defaultChild(const rt::XmlElement& parent, std::string_view name);

/// The first child of that name whose "language" attribute, in upper case, is the two-letter form.
rt::XmlElement childInLanguage(const rt::XmlElement& parent, std::string_view name,
                               std::string_view language);

}  // namespace engine
