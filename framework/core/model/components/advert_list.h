#pragma once

#include <string>

#include "runtime/data/xml.h"
#include "runtime/display/sprite.h"

namespace framework {

/// Fills a clip with the linked pictures that a remote list names. What fails to load is silently left out.
class AdvertList {
public:
    AdvertList(rt::Sprite& clip, const std::string& url);
    AdvertList(const AdvertList&) = delete;
    AdvertList& operator=(const AdvertList&) = delete;

private:
    void add(const rt::XmlElement& advert);

    rt::Sprite& clip_;
    rt::Subscriptions subscriptions_;
};

}  // namespace framework
