#pragma once

#include "runtime/data/bytes.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"

namespace framework {

/// Starts the framework: reads the start-up parameters, starts the facade on the next frame and, once that
/// is initialised, creates the core. It shows nothing, and must be kept alive, normally by adding it to the
/// display.
class VerimondFrameworkExternalPreloader : public rt::Sprite {
public:
    explicit VerimondFrameworkExternalPreloader(rt::ByteView iniParams, rt::Stage* stage = nullptr);

private:
    rt::Subscription initialised_;
    rt::Subscription starting_;
    rt::Subscription booting_;
};

}  // namespace framework
