#pragma once

#include <map>
#include <vector>

#include "framework/core/depositary/configurations_resource.h"
#include "framework/core/depositary/graphics_resource.h"
#include "runtime/display/movie_clip.h"

namespace framework {

/// The asset store. It raises `rt::Event::COMPLETE` once all its resources have loaded, and `IO_ERROR` for
/// each that fails. Assets go by "resource::Class", or by the class name alone.
class VerimondFrameworkDepositary : public rt::Object, public rt::EventDispatcher {
public:
    static constexpr std::string_view GRAPHICS = "graphics";
    static constexpr std::string_view SOUNDS = "sounds";
    static constexpr std::string_view CONFIGURATIONS = "configurations";

    /// Over the root of the game configuration.
    explicit VerimondFrameworkDepositary(const rt::XmlElement& game);

    std::optional<AssetClass> getGraphicClass(std::string_view text) const;
    std::optional<AssetClass> getSoundClass(std::string_view text) const;
    /// A new instance; an empty clip when there is no such symbol.
    std::shared_ptr<rt::MovieClip> getGraphic(std::string_view text) const;
    /// The next step of reading a symbol's art before it is first wanted, where reading it would hold up that
    /// moment; true once it is read. Quiet: what is missing or malformed is reported when it is wanted.
    bool readAhead(std::string_view text) const;
    /// Reads a symbol's art ahead, a step a turn, then calls `then`, whose handle lasts as long as this one.
    /// Reading a large symbol takes longer than a frame, which what is merely expected must not cost.
    rt::Subscription whenRead(std::string text, std::function<rt::Subscription()> then) const;
    /// Of every symbol in the graphics libraries.
    std::vector<std::string> graphicNames() const;
    /// Null when there is no such sound.
    std::shared_ptr<const rt::Samples> getSound(std::string_view text);
    rt::XmlElement getConfiguration(std::string_view name) const;

private:
    template <class Kind>
    using Resources = std::vector<std::shared_ptr<Kind>>;

    template <class Kind>
    Resources<Kind> createResources(const rt::XmlElement& declarations);
    void await(VerimondFrameworkResource& resource);
    void completeIfLoaded();

    Resources<VerimondFrameworkGraphicsResource> graphics_;
    Resources<VerimondFrameworkGraphicsResource> sounds_;
    Resources<VerimondFrameworkConfigurationsResource> configurations_;
    int pending_ = 0;
    std::map<std::string, std::shared_ptr<const rt::Samples>, std::less<>> soundCache_;
    rt::Subscriptions subscriptions_;
};

}  // namespace framework
