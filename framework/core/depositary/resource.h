#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/data/bytes.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/error.h"
#include "runtime/data/xml.h"
#include "runtime/events/event_dispatcher.h"

namespace framework {

class IVerimondFrameworkResource {
public:
    virtual ~IVerimondFrameworkResource() = default;

    virtual const std::string& name() const = 0;
};

/// Loads one document or library, and raises `rt::Event::COMPLETE` or `IO_ERROR` on a later frame or turn.
class VerimondFrameworkResource : public rt::Object,
                                  public rt::EventDispatcher,
                                  public virtual IVerimondFrameworkResource {
public:
    /// `content` is embedded; `path` is where debug mode looks for a file instead.
    VerimondFrameworkResource(std::string name, rt::ByteView content, std::string path,
                              rt::XmlElement items = {});

    /// Creates a registered class and starts its loading. Throws `rt::Error`.
    template <class Kind>
    static std::shared_ptr<Kind> create(std::string_view className, const std::string& name = {},
                                        const rt::XmlElement& items = {}) {
        auto resource = std::dynamic_pointer_cast<Kind>(
            rt::createClass<VerimondFrameworkResource>(className, name, items));
        if (!resource) throw rt::Error("The class is a resource of another kind");
        resource->loadContent();
        return resource;
    }

    const std::string& name() const override { return stName; }
    virtual void loadContent() {}
    void complete(bool delay = false);
    void error();

    std::string stName;
    rt::ByteView classContent;
    std::string stPath;
    rt::XmlElement xmlItems;

protected:
    static bool debugMode();
    /// Tries the bare path, then each prefix of `asset_path`, until `take` accepts a file by not throwing
    /// `rt::Error`; then calls `done`. When every address has failed, so has the resource.
    void loadFile(std::function<void(rt::Bytes)> take, std::function<void()> done, std::size_t attempt = 0);

    rt::Subscriptions pending_;
};

}  // namespace framework
