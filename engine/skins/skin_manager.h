#pragma once

#include <deque>
#include <map>

#include "engine/skins/skin_item.h"

namespace engine {

/// Chooses one skin of each kind from the skin list, and answers requests strictly in their order.
class SkinManager {
public:
    static constexpr std::string_view PRELOADER_SKIN = "preloader.preloader_skins";
    static constexpr std::string_view PRELOADER_FRIEND_SKIN = "preloader.friend_skins";
    static constexpr std::string_view PRELOADER_LANGUAGE_SKIN = "language.language_skins";
    static constexpr std::string_view MAIN_BACKGROUND_SKIN = "main_background.main_background_skins";
    static constexpr std::string_view FORMS_SKIN = "forms.forms_skins";
    static constexpr std::string_view FORMS_FLAGS_SKIN = "forms.flags_skins";

    /// The item lives for the rest of the run.
    using Callback = std::function<void(const SkinItem&)>;

    void activate();
    /// The callback runs once, perhaps within this call. A kind that the list lacks has no `skin`.
    rt::Subscription getSkin(std::string_view kind, Callback callback);
    /// Null until a request has built that kind.
    const SkinItem* getSkinFast(std::string_view kind) const;
    std::shared_ptr<rt::MovieClip> getElementFromSkin(std::string_view kind,
                                                      std::string_view className) const;
    const rt::XmlElement& skins() const { return document_; }

private:
    struct Request {
        std::string kind;
        Callback callback;
        std::shared_ptr<rt::Link> link;
    };

    void takeDocument(rt::XmlElement document);
    void serveQueue();
    void build(const std::string& kind);

    rt::XmlElement document_;
    bool ready_ = false;
    /// The item that the first request waits for.
    std::unique_ptr<SkinItem> building_;
    std::map<std::string, std::unique_ptr<SkinItem>, std::less<>> items_;
    std::deque<Request> queue_;
    rt::Subscriptions events_;
};

}  // namespace engine
