#pragma once

#include "framework/core/depositary/resource.h"

namespace framework {

class IVerimondFrameworkConfigurationsResource : public virtual IVerimondFrameworkResource {
public:
    /// The root element; a missing one until the document has loaded.
    virtual const rt::XmlElement& getConfiguration() const = 0;
};

/// An XML document.
class VerimondFrameworkConfigurationsResource : public VerimondFrameworkResource,
                                                public IVerimondFrameworkConfigurationsResource {
public:
    VerimondFrameworkConfigurationsResource(std::string name, rt::ByteView content, std::string path,
                                            const rt::XmlElement& /*items*/ = {})
        : VerimondFrameworkResource(std::move(name), content, std::move(path)) {}

    /// Throws `rt::Error` when the embedded document is malformed.
    void loadContent() override;
    const rt::XmlElement& getConfiguration() const override { return document_; }

private:
    rt::XmlElement document_;
};

}  // namespace framework
