#pragma once

#include "runtime/events/subscription.h"
#include "runtime/platform/http.h"

namespace rt {

class BitmapData;

/// Each `done` runs once, on a later turn, unless the subscription ends first; nothing or null is a failure.
/// A relative address names a packaged file when installed, and lies beside the application in a browser.
Subscription load(HttpRequest request, std::function<void(HttpReply)> done);
Subscription loadText(const std::string& url, std::function<void(std::optional<std::string>)> done);
Subscription loadImage(const std::string& url, std::function<void(std::shared_ptr<const BitmapData>)> done);

}  // namespace rt
