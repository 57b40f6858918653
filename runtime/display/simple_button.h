#pragma once

#include "runtime/display/sprite.h"

namespace rt {

/// Shows one of three pictures as the pointer comes, presses and goes; a fourth is its hit area. States may
/// share an object.
class SimpleButton : public Sprite {
public:
    struct States {
        std::shared_ptr<DisplayObject> up;
        std::shared_ptr<DisplayObject> over;
        std::shared_ptr<DisplayObject> down;
        std::shared_ptr<DisplayObject> hit;
    };

    /// A null state is taken to be `up`.
    explicit SimpleButton(States states);

    const States& states() const { return states_; }

    DisplayObject* pointerTarget(Point local) override;

private:
    void show(const std::shared_ptr<DisplayObject>& state);

    States states_;
    Subscriptions pointer_;
};

}  // namespace rt
