/*
 * Shows text from a phrase id or from a map of translations, and looks it up again at each change
 * of language. A phrase takes precedence over a map in refresh. All texts pass through show, which
 * announces them with CHANGE_TEXT.
 */
#include "engine/gui/multilanguage_text_field.h"

#include "engine/engine_dictionary.h"
#include "engine/events/bus.h"

namespace engine {

MultilanguageTextField::MultilanguageTextField(std::shared_ptr<rt::TextField> field, int id,
                                               std::optional<rt::TextField::AutoSize> autoSize)
    : field_(std::move(field)), autoSize_(autoSize), id_(id) {
    refresh();
    events_ += onEvent(EngineEvent::CHANGE_LANGUAGE, [this] { refresh(); });
    events_ += field_->addEventListener(rt::Event::REMOVED_FROM_STAGE, [this] { events_.clear(); });
}

void MultilanguageTextField::setId(int id) {
    id_ = id;
    refresh();
}

void MultilanguageTextField::setText(const rt::Value& text) {
    if (text.isMap() || text.isList() || text.isNullish()) {
        translations_ = text;
        showTranslation();
    } else {
        id_ = NO_PHRASE;
        show(text.toString());
    }
}

// With neither a phrase nor a map the field is left alone, so the skin's own text survives a
// change of language.
void MultilanguageTextField::refresh() {
    if (id_ != NO_PHRASE) {
        show(EngineDictionary::getTranslationById(id_));
    } else if (!translations_.isNullish()) {
        showTranslation();
    }
}

void MultilanguageTextField::showTranslation() {
    show(translations_[EngineDictionary::language()].textOr());
}

void MultilanguageTextField::show(const std::string& text) {
    field_->setText(text);
    // Applied again with each text, because an owner may have switched it off: RadioButton does so
    // to cap a wide label.
    if (autoSize_) field_->setAutoSize(*autoSize_);
    // The constructor's own refresh raises this before anyone can subscribe, so an owner has to do
    // its first layout itself.
    dispatchEvent(rt::Event(CHANGE_TEXT));
}

}  // namespace engine
