#pragma once

#include "engine/gui/multilanguage_text_field.h"
#include "runtime/display/movie_clip.h"

namespace engine {

/// Drives a clip of three frames (up, over, pressed) whose label, if it has one, is the text field "txt".
class MultilanguageSimpleButton {
public:
    explicit MultilanguageSimpleButton(std::shared_ptr<rt::MovieClip> clip,
                                       int id = MultilanguageTextField::NO_PHRASE);

    int id() const { return label_ ? label_->id() : MultilanguageTextField::NO_PHRASE; }
    void setId(int id);
    bool visible() const { return clip_->visible(); }
    void setVisible(bool visible) { clip_->setVisible(visible); }
    /// Whether it takes the pointer; its look stays.
    bool enabled() const { return clip_->pointerEnabled(); }
    void setEnabled(bool enabled) { clip_->setPointerEnabled(enabled); }
    void setAlpha(double alpha) { clip_->setAlpha(alpha); }
    rt::MovieClip& clip() const { return *clip_; }

    rt::Subscription addEventListener(std::string_view type, std::function<void()> handler) {
        return clip_->addEventListener(type, std::move(handler));
    }
    rt::Subscription onClick(std::function<void()> handler) {
        return addEventListener(rt::PointerEvent::CLICK, std::move(handler));
    }

private:
    void showState();

    const std::shared_ptr<rt::MovieClip> clip_;
    std::optional<MultilanguageTextField> label_;
    bool over_ = false;
    bool pressed_ = false;
    rt::Subscriptions events_;
};

}  // namespace engine
