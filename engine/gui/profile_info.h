#pragma once

#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

namespace engine {

/// Keeps a skin piece's "avatar" and "txt_name" showing whoever is signed in.
class ProfileInfo {
public:
    explicit ProfileInfo(const rt::Sprite& piece);

    void update();

private:
    const std::shared_ptr<rt::Sprite> avatar_;
    const std::shared_ptr<rt::TextField> name_;
    rt::Subscriptions events_;
};

}  // namespace engine
