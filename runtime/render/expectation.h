#pragma once

#include "runtime/display/display_object.h"
#include "runtime/events/subscription.h"

namespace rt {

/// Art that is likely to be shown soon, and where: as if it were a child of `parent`.
struct Expectation : Link {
    std::shared_ptr<const DisplayObject> object;
    std::weak_ptr<const DisplayObject> parent;
    bool first = false;
    /// Once, when every raster it needs is painted.
    std::function<void()> whenPainted;
};

/// While the handle lasts, the renderer paints the rasters of `object` in the spare part of each frame and
/// keeps them, so that the frame that first shows it has nothing left to paint. Neither needs to be on the
/// stage; what would lie outside the screen is left out. With `first`, it goes before the others, as a gate
/// that every switch of screens begins with does. `whenPainted`, if any, is called at the end of the frame in
/// which the last of its rasters is finished, or on the next turn if nothing is painted.
Subscription expect(std::shared_ptr<const DisplayObject> object, const DisplayObject& parent,
                    bool first = false, std::function<void()> whenPainted = {});

/// Those in force, in the order of need: first those that go first, then the newest: what was expected last
/// is usually needed soonest.
std::vector<std::shared_ptr<Expectation>> expectations();

}  // namespace rt
