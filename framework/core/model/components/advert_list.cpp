/*
 * Fills a clip with clickable pictures described by a downloaded XML list. Each entry gets a
 * holder of its own at once, and its picture is loaded separately and faded in on arrival. All
 * callbacks work on the object itself, so their subscriptions are gathered in one member.
 */
#include "framework/core/model/components/advert_list.h"

#include "api/api.h"
#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/data/web_address.h"
#include "runtime/display/bitmap.h"
#include "runtime/events/input_events.h"
#include "runtime/motion/tween.h"
#include "runtime/net/loader.h"

namespace framework {
namespace {

// A failed download and malformed XML both count as an empty list, so the clip just stays without
// adverts.
std::vector<rt::XmlElement> advertsIn(const std::optional<std::string>& list) {
    try {
        return list ? rt::parseXml(*list).children() : std::vector<rt::XmlElement>();
    } catch (const rt::Error&) {
        return {};
    }
}

}  // namespace

AdvertList::AdvertList(rt::Sprite& clip, const std::string& url) : clip_(clip) {
    subscriptions_ += rt::loadText(url, [this](const std::optional<std::string>& list) {
        for (const rt::XmlElement& advert : advertsIn(list)) add(advert);
    });
}

void AdvertList::add(const rt::XmlElement& advert) {
    const auto holder = std::make_shared<rt::Sprite>();
    holder->setPosition(rt::textToNumber(advert.child("x").text()),
                        rt::textToNumber(advert.child("y").text()));
    // The holder starts transparent and joins the clip before its picture is there, so the
    // children keep the order of the list whichever picture arrives first.
    holder->setAlpha(0);
    holder->setHandCursor(true);
    clip_.addChild(holder);

    // The entry is copied into the callback, because the parsed list is gone by the time of a
    // click.
    subscriptions_ += holder->addEventListener(rt::PointerEvent::CLICK, [advert] {
        // The list comes from outside: it may lead to a web page and nowhere else.
        const std::string address = advert.child("click").text();
        if (rt::isWebAddress(address))
            api::VerimondApi::getUrl(address, "_blank", advert.child("name").text());
    });
    subscriptions_ += rt::loadImage(advert.child("image").text(),
                                    [this, holder](std::shared_ptr<const rt::BitmapData> image) {
                                        // Without a picture the holder stays empty and
                                        // transparent, and the other adverts are unaffected.
                                        if (!image) return;
                                        holder->addChild(std::make_shared<rt::Bitmap>(std::move(image)));
                                        subscriptions_ += rt::tween(*holder, {.alpha = 1, .time = 1});
                                    });
}

}  // namespace framework
