/*
 * Arranges tabs in a row, scales the row down when it is too wide, and turns a tab's click into a
 * selection that all tabs hear. Tabs report new widths through RESIZE_BUTTON, and resize then
 * places the whole row again.
 */
#include "engine/gui/radio_group.h"

#include <algorithm>

#include "runtime/data/number_text.h"
#include "runtime/motion/schedule.h"

namespace engine {

std::shared_ptr<RadioGroup> RadioGroup::create(rt::Sprite& host, const rt::Rect& area, const Layout& layout) {
    auto group = std::make_shared<RadioGroup>(area, layout);
    host.addChild(group);
    return group;
}

RadioGroup::RadioGroup(const rt::Rect& area, const Layout& layout) : area_(area), layout_(layout) {
    setPosition(area.x, area.y);
    events_ += addEventListener(rt::Event::REMOVED_FROM_STAGE, [this] {
        events_.clear();
        // A selection handler may remove the group while a tab's click is still being dispatched,
        // so the tabs are handed to rt::retire rather than destroyed by clear.
        for (auto& button : buttons_) rt::retire(std::move(button));
        buttons_.clear();
    });
}

void RadioGroup::addRadioButton(std::shared_ptr<rt::MovieClip> skin, const RadioButton::Options& options) {
    auto button = std::make_unique<RadioButton>(*this, std::move(skin), options, layout_.textInset);
    events_ += button->addEventListener(RadioButtonEvent::RESIZE_BUTTON, [this] { resize(); });
    events_ += button->addEventListener<ValueEvent>(RadioButtonEvent::ON_CLICK,
                                                    [this](const ValueEvent& click) { select(click.value); });
    button->setFirst(buttons_.empty());
    button->setLast(true);
    // The former last tab now has a neighbour, so its right end must join instead of close.
    if (!buttons_.empty()) buttons_.back()->setLast(false);
    buttons_.push_back(std::move(button));
    resize();
}

rt::Subscription RadioGroup::onSelect(std::function<void(const rt::Value&)> handler) {
    return addEventListener<ValueEvent>(
        RadioGroupEvent::ON_SELECT,
        [handler = std::move(handler)](const ValueEvent& event) { handler(event.value); });
}

void RadioGroup::resize() {
    // Starting at minus one gap leaves out the gap after the last tab: three tabs of 50 with a gap
    // of 2 need -2 + 3 * 52 = 154. In an area 100 wide the scale is then 100 / 154, about 0.65.
    double needed = -layout_.gap;
    for (const auto& button : buttons_) needed += rt::roundHalfUp(button->width() + layout_.gap);
    const double scale = needed > area_.width ? area_.width / needed : 1;
    setScale(scale);
    // Moves the row down by the height it lost, which keeps its bottom edge in place.
    setY(area_.y + area_.height * (1 - scale));

    const bool fromLeft = layout_.align == ALIGN_LEFT;
    // Positions are in unscaled units, so a shrunk row starts from its needed width: 154 scaled by
    // 100 / 154 lands on the area's right edge at 100.
    double edge = fromLeft ? 0 : std::max(area_.width, needed);
    for (const auto& button : buttons_) {
        const double step = rt::roundHalfUp(button->width() + layout_.gap);
        button->setX(fromLeft ? edge : rt::roundHalfUp(edge - button->width()));
        edge += fromLeft ? step : -step;
    }
}

}  // namespace engine
