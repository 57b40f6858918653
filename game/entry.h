#pragma once

#include "framework/core/loader/external_preloader.h"

namespace game {

/// Hands the game's start-up parameters to the framework's boot.
class GameCustomizedExternalPreloder final : public framework::VerimondFrameworkExternalPreloader {
public:
    explicit GameCustomizedExternalPreloder(rt::Stage* stage = nullptr);
};

/// The application's root. It starts the boot once the application has loaded.
class LorrimekFrameworkMobile final : public rt::Sprite {
public:
    LorrimekFrameworkMobile();

private:
    rt::Subscription loading_;
};

}  // namespace game
