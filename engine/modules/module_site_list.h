#pragma once

#include "engine/modules/prototype_module_static.h"
#include "runtime/data/xml.h"

namespace engine {

/// The portal's sites. Raises `EngineEvent::SITE_LIST_ON_DATA` once it is `loaded`.
class ModuleSiteList final : public PrototypeModuleStatic {
public:
    bool loaded() const { return loaded_; }

    /// The site of the first listed host that the address contains.
    std::optional<std::string> getSiteNameByGameUrl(std::string_view address) const;
    /// For a site that is not listed, both answer for the default site's default edition.
    std::string getDomainBySiteName(std::string_view site) const;
    std::string getSiteUrlBySiteName(std::string_view site, std::string_view language) const;

private:
    void startAction() override;
    void takeDocument(rt::XmlElement document);
    rt::XmlElement findSite(std::string_view site) const;
    rt::XmlElement defaultEdition(std::string_view site) const;

    rt::XmlElement document_;
    bool loaded_ = false;
};

}  // namespace engine
