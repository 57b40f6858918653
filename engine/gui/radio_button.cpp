/*
 * Shows a tab whose checked look follows its host's ON_SELECT events and whose width follows its
 * label. A click does not check the tab itself: it raises ON_CLICK, and the host is expected to
 * answer with a selection. Each change of state or text runs updateSkin, which sets the frame and
 * then has fitLabel lay out the pieces.
 */
#include "engine/gui/radio_button.h"

#include <utility>

#include "engine/gui/radio_group.h"
#include "engine/gui/skin_pieces.h"
#include "runtime/data/number_text.h"
#include "runtime/motion/schedule.h"

namespace engine {
namespace {

constexpr int CLOSING_FRAME = 1;
constexpr int JOINING_FRAME = 2;
/// Labels may come from the server; a longer one is cut short.
constexpr double WIDEST_LABEL = 130;

}  // namespace

RadioButton::RadioButton(rt::Sprite& host, std::shared_ptr<rt::MovieClip> skin, const Options& options,
                         double textInset)
    : skin_(std::move(skin)),
      value_(options.value),
      textInset_(textInset),
      label_(textOf(*skin_, "txt"), options.textId, rt::TextField::AutoSize::Left),
      checked_(options.selected) {
    host.addChild(skin_);
    if (options.textId == MultilanguageTextField::NO_PHRASE) label_.setText(options.text);
    // The label set its text before the subscription below exists, so the first fit is asked for
    // here.
    updateSkin();

    events_ += label_.addEventListener(MultilanguageTextField::CHANGE_TEXT, [this] { updateSkin(); });
    events_ +=
        onClick(*skin_, [this] { dispatchEvent(RadioButtonEvent(RadioButtonEvent::ON_CLICK, value_)); });
    events_ += host.addEventListener<ValueEvent>(RadioGroupEvent::ON_SELECT, [this](const ValueEvent& event) {
        checked_ = event.value.looselyEquals(value_);
        updateSkin();
    });
}

void RadioButton::setFirst(bool first) {
    first_ = first;
    updateSkin();
}

void RadioButton::setLast(bool last) {
    last_ = last;
    updateSkin();
}

void RadioButton::updateSkin() {
    skin_->gotoAndStop(checked_ ? CHECKED : UNCHECKED);
    // The frame's clips can be laid out only once the new frame is constructed, so the fit waits
    // for that. One subscription is kept, and a newer call takes its place.
    fitting_ = rt::onFrameConstructed([this] { fitLabel(); });
}

void RadioButton::fitLabel() {
    rt::TextField& text = label_.textfield();
    if (text.width() > WIDEST_LABEL) {
        // Auto-sizing has to go first, or the field would keep the width of its text. The label
        // turns it on again with its next text.
        text.setAutoSize(rt::TextField::AutoSize::None);
        text.setWidth(WIDEST_LABEL);
    }
    text.setX(rt::roundHalfUp(textInset_));

    const auto left = clipOf(*skin_, "mc_left");
    const auto center = clipOf(*skin_, "mc_center");
    const auto right = clipOf(*skin_, "mc_right");
    left->gotoAndStop(first_ ? CLOSING_FRAME : JOINING_FRAME);
    right->gotoAndStop(last_ ? CLOSING_FRAME : JOINING_FRAME);
    // The centre takes what the ends leave: a label 60 wide with insets of 10 and ends of 8 gives
    // 60 + 20 - 16 = 64, and the tab is 80 wide in all.
    center->setWidth(rt::roundHalfUp(text.width() + 2 * textInset_ - left->width() - right->width()));
    left->setX(0);
    center->setX(rt::roundHalfUp(left->width()));
    right->setX(rt::roundHalfUp(center->x() + center->width()));

    // Compares the previous fit with the new one, so the group is told to lay out again only when
    // the width changed. It starts at 0, so the first fit reports too.
    if (std::exchange(fittedWidth_, width()) != width()) {
        dispatchEvent(RadioButtonEvent(RadioButtonEvent::RESIZE_BUTTON));
    }
}

}  // namespace engine
