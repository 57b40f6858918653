#pragma once

#include <optional>

#include "framework/core/depositary/resource.h"
#include "runtime/media/library.h"

namespace framework {

/// A symbol or a sound of a loaded library.
struct AssetClass {
    std::shared_ptr<rt::Library> library;
    std::string name;
    /// The library's, for messages.
    std::string path;

    /// Each gives null for an asset of the other kind. A malformed drawing is reported, and gives null too.
    std::shared_ptr<rt::MovieClip> createGraphic() const;
    std::shared_ptr<const rt::Samples> createSound() const;
    /// The next step of reading a symbol's art ahead (see `rt::Library::readAhead`), which keeps to a slice
    /// of the frame. True once it is over. A malformed one is left to be reported when it is first created.
    bool readAhead() const;
};

class IVerimondFrameworkGraphicsAndSoundsResource : public virtual IVerimondFrameworkResource {
public:
    virtual std::optional<AssetClass> getClassByName(const std::string& className) const = 0;
};

/// A library of symbols. All libraries share one space of class names, so each can answer for the others.
class VerimondFrameworkGraphicsResource : public VerimondFrameworkResource,
                                          public IVerimondFrameworkGraphicsAndSoundsResource {
public:
    using VerimondFrameworkResource::VerimondFrameworkResource;

    void loadContent() override;
    /// A missing class is reported.
    std::optional<AssetClass> getClassByName(const std::string& className) const override;
    /// The same, quietly.
    std::optional<AssetClass> findClass(const std::string& className) const;
    /// Of its own symbols; none before it has loaded.
    std::vector<std::string> symbolNames() const;

private:
    void adopt(std::shared_ptr<rt::Library> library);
    void validateItems();

    std::shared_ptr<rt::Library> library_;
};

class VerimondFrameworkSoundsResource : public VerimondFrameworkGraphicsResource {
public:
    using VerimondFrameworkGraphicsResource::VerimondFrameworkGraphicsResource;
};

}  // namespace framework
