/*
 * Runs the life of a dialog: it is built hidden, shown, hidden again and at last cleared. Widgets
 * made by the helpers are kept in the form, and their clicks and keys become `FormEvent`s raised
 * on the form itself. `active_` guards showing and hiding, so a repeated call does nothing. The
 * size measured in `ini` is the basis of each later scaling.
 */
#include "engine/forms/form.h"

#include <algorithm>

#include "engine/engine_global.h"
#include "runtime/data/number_text.h"
#include "runtime/motion/tween.h"
#include "runtime/render/expectation.h"

namespace engine {
namespace {

/// Kept free on every side of a form.
constexpr double MARGIN = 10;
constexpr double SMALLEST_SCALE = 0.7;

}  // namespace

// Uses just the first skin. `form_` is still null here, and an override of `ini` must set it
// before the base version runs.
Form::Form(rt::Sprite& target, const Skins& skins) : skin_(*skins.front()), target_(target) {}

Form::~Form() = default;

void Form::build() {
    ini();
    iniEvents();
}

void Form::ini() {
    // The size is that of the "bg" child, not of the whole clip, so art that sticks out does not
    // shift the centring.
    const auto background = clipOf(*form_, "bg");
    formWidth_ = background->width();
    formHeight_ = background->height();
    closeButton_ = std::make_shared<MultilanguageSimpleButton>(clipOf(*form_, "btn_close"));
    form_->setVisible(false);
    target_.addChild(form_);
}

void Form::iniEvents() {
    events_ += EngineGlobal::stage().addEventListener(rt::Event::RESIZE, [this] { handlerStageResize(); });
    events_ += closeButton_->onClick([this] { handlerClickCloseButtonFirst(); });
}

void Form::clearEvents() {
    events_.clear();
}

void Form::clear() {
    // Ended first, because the fade's completion handler refers to this form.
    transition_.end();
    form_->removeFromParent();
    clearEvents();
}

void Form::handlerStageResize() {
    const rt::Stage& stage = EngineGlobal::stage();
    double scale = 1;
    if (formWidth_ > 0 && formHeight_ > 0) {
        // The tighter side decides. A 1000 by 700 form on an 800 by 600 stage gets min(580 / 700,
        // 780 / 1000) = 0.78 and is placed at (-390, -273), which centres it on the container's
        // origin. Below 0.7 it stops shrinking and may overflow the stage.
        const double fit = std::min((stage.stageHeight() - 2 * MARGIN) / formHeight_,
                                    (stage.stageWidth() - 2 * MARGIN) / formWidth_);
        if (fit != 0) scale = std::clamp(fit, SMALLEST_SCALE, 1.0);
    }
    form_->setScale(scale);
    form_->setPosition(-rt::roundHalfUp(formWidth_ * scale / 2), -rt::roundHalfUp(formHeight_ * scale / 2));
}

rt::Subscription Form::paintAhead(std::function<void()> whenPainted) {
    handlerStageResize();
    return rt::expect(form_, target_, false, std::move(whenPainted));
}

void Form::handlerClickCloseButtonFirst() {
    // The event goes out only after the form is hidden. A click while the form is inactive raises
    // nothing, since the callback is then dropped.
    deactivateForm({}, [this] { handlerClickCloseButton(); });
}

void Form::handlerClickCloseButton() {
    dispatchEvent(FormEvent(ON_CLICK_CLOSE_BUTTON));
}

void Form::activateForm(std::string_view style) {
    if (active_) return;
    active_ = true;
    enableButton(true);
    form_->setVisible(true);
    handlerStageResize();

    const bool fades = style == SHOW_UP;
    // A fade starts transparent and at full brightness. Other styles start at the tween's end
    // values, so they appear at once.
    form_->setAlpha(fades ? 0 : 1);
    form_->setBrightness(fades ? 0 : 1);
    transition_ = rt::tween(
        *form_, {.alpha = 1, .brightness = 0, .time = fades ? 0.6 : 0.5, .easing = rt::Easing::easeOutQuint});
}

void Form::deactivateForm(std::string_view style, rt::Callback callback) {
    if (!active_) return;
    // Cleared before the fade is over, so a second call during it returns early and its callback
    // never runs.
    active_ = false;
    const auto hide = [this, callback = std::move(callback)] {
        form_->setVisible(false);
        if (callback) callback();
    };
    if (style == SHOW_UP) {
        transition_ = rt::tween(
            *form_, {.alpha = 0, .time = 0.5, .easing = rt::Easing::easeOutQuint, .onComplete = hide});
    } else {
        transition_.end();
        hide();
    }
}

void Form::enableButton(bool enabled) {
    // The close button is held apart from `buttons_` and so keeps its state.
    for (const auto& button : buttons_) button->setEnabled(enabled);
}

rt::Value Form::getFields() const {
    rt::Map texts;
    for (const auto& [key, field] : fields_) texts.set(key, field->text());
    return texts;
}

void Form::setErrorFields(const rt::List& keys) {
    for (const rt::Value& key : keys) {
        const auto found = fields_.find(key.toString());
        // Keys without a field are skipped.
        if (found != fields_.end()) found->second->setStatus(FormTextField::ERROR);
    }
}

MultilanguageSimpleButton& Form::addButton(std::shared_ptr<rt::MovieClip> clip, int phrase) {
    // The vector holds pointers, so the returned reference stays valid when it grows.
    return *buttons_.emplace_back(std::make_shared<MultilanguageSimpleButton>(std::move(clip), phrase));
}

MultilanguageTextField& Form::addText(std::shared_ptr<rt::TextField> field, int phrase) {
    return *texts_.emplace_back(std::make_shared<MultilanguageTextField>(std::move(field), phrase));
}

FormTextField& Form::addField(std::string_view key, std::string_view name,
                              const FormTextField::Options& options) {
    auto field = std::make_shared<FormTextField>(*clipOf(*form_, name), options);
    // Taken before the insertion, so the first field gets 0 and the second 1.
    field->setTabIndex(static_cast<int>(fields_.size()));
    return *(fields_[std::string(key)] = std::move(field));
}

void Form::raiseOnClick(MultilanguageSimpleButton& button, std::string_view type) {
    // The handler keeps only a view of `type`, so the text must outlive the form.
    events_ += button.onClick([this, type] { dispatchEvent(FormEvent(type)); });
}

void Form::submit(std::string_view type) {
    // Failed checks raise FIELDS_ERROR with an empty map in place of the submission.
    dispatchEvent(checkFields() ? FormEvent(type, getFields()) : FormEvent(FIELDS_ERROR));
}

void Form::submitOnClick(MultilanguageSimpleButton& button, std::string_view type) {
    events_ += button.onClick([this, type] { submit(type); });
}

void Form::submitOnEnter(std::string_view type) {
    const auto onKey = [this, type](const rt::KeyEvent& event) {
        if (event.stroke.key == rt::Key::Enter) submit(type);
    };
    // Covers only the fields that exist now, so call this after the last `addField`.
    for (const auto& entry : fields_) {
        events_ += entry.second->field().addEventListener<rt::KeyEvent>(rt::KeyEvent::DOWN, onKey);
    }
}

}  // namespace engine
