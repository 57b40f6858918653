#pragma once

#include <memory>
#include <string_view>

#include "api/api.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/simple_button.h"

namespace api {

/// Where a new button goes. Without a container the caller adds it.
struct ButtonPlacement {
    rt::Sprite* container = nullptr;
    double x = 0;
    double y = 0;
    double scale = 1;
};

/// The base of the ready-made buttons. On its own it is a link to the portal.
class AssetButton : public rt::MovieClip {
public:
    /// Raised on the button just before a click takes effect: the last chance to set what it sends.
    static constexpr std::string_view VALIDATE = "validate";

    /// `AssetButton::create<AssetSendSetButton>({&panel, 10, 20}, set)`
    template <class Button, class... Extras>
    static std::shared_ptr<Button> create(ButtonPlacement placement = {}, Extras... extras) {
        auto button = std::make_shared<Button>(std::move(extras)...);
        button->placement_ = placement;
        button->ini();
        return button;
    }

    virtual void ini();
    virtual void handlerOnClick();
    void validate();

    std::shared_ptr<rt::SimpleButton> btn_logo;

protected:
    struct Look {
        VerimondApi::Clip (*engineSkin)();
        std::string_view builtInSkin;
        /// The per-game switch that shows the button; empty when it always shows.
        std::string_view key{};
        bool visibleWithoutAnswer = true;
    };

    /// Makes `btn_logo`, then does the base's `ini`.
    void build(const Look& look);

private:
    ButtonPlacement placement_;
    rt::Subscription click_;
};

}  // namespace api
