#pragma once

#include <optional>

#include "runtime/data/xml.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/media/library.h"

namespace engine {

/// The variant of one kind of skin that suits the site or the partner.
class SkinItem final : public rt::EventDispatcher {
public:
    /// `file` is the skin list's name for it, such as "oxtavel/skin". With `load` it has its `skin` from
    /// the next frame on, and then raises `SkinItemEvent::COMPLETE`; without, it never has.
    SkinItem(std::string skinName, std::optional<std::string> host, std::string path, const std::string& file,
             rt::XmlElement params = {}, bool load = true);

    const std::string& skin_name() const { return skinName_; }
    /// Only a partner's skin has one.
    const std::optional<std::string>& host() const { return host_; }
    const std::string& path() const { return path_; }
    const std::string& url() const { return url_; }
    /// Whether the skin is there, so that its elements may be created.
    bool skin() const { return skin_; }

    const rt::XmlElement& params() const { return params_; }
    /// An empty element when absent.
    rt::XmlElement getParam(std::string_view name) const { return params_.child(name); }
    /// Reads "0x" colours too.
    double numberParam(std::string_view name, double fallback) const;
    /// Where the skin's logo leads in the current language.
    std::string link() const;

    /// A new instance, from the variant's own art or else from the shared art; null when there is none.
    std::shared_ptr<rt::MovieClip> getElementByClassName(std::string_view className) const;
    /// What makes such instances; empty when the skin has no such class.
    std::function<std::shared_ptr<rt::MovieClip>()> getClassByClassName(std::string_view className) const;
    /// The next step of reading a class's art ahead of its first instance, for as long as `enough` allows;
    /// true once it is read, or when the skin lacks it.
    bool readAhead(std::string_view className, const std::function<bool()>& enough) const;
    /// Whether a class's first instance finds its art read, as it does when the skin lacks it.
    bool isRead(std::string_view className) const;
    /// Reads the art of those classes ahead, in slices of the turns to come, and then calls `then`, if any,
    /// unless the handle has ended. Classes that the skin lacks are passed over.
    rt::Subscription whenRead(std::vector<std::string> classNames, std::function<void()> then) const;

private:
    std::string skinName_;
    std::optional<std::string> host_;
    std::string path_;
    std::string url_;
    rt::XmlElement params_;
    bool skin_ = false;
    std::shared_ptr<rt::Library> library_;
    rt::Subscription completion_;
};

/// `SkinItem::whenRead` over several skins: each class is read from every one of them that has it, skin by
/// skin.
rt::Subscription whenRead(const std::vector<const SkinItem*>& skins,
                          const std::vector<std::string>& classNames, std::function<void()> then);

}  // namespace engine
