/*
 * Writes the word into the field at construction, in setWord and on each language change.
 */
#include "api/gui/multilanguage_text_field.h"

#include "api/extended.h"

namespace api {

// The listener captures this, so the object must stay in place. languageChange_ is declared last
// and is therefore destroyed first.
MultilanguageTextField::MultilanguageTextField(std::shared_ptr<rt::TextField> field,
                                               VerimondApiMultilanguageWord word)
    : field_(std::move(field)),
      word_(std::move(word)),
      languageChange_(
          VerimondApiExtended::addEventListener(VerimondApiEvent::LANGUAGE_ON_CHANGE, [this] { show(); })) {
    field_->setPointerEnabled(false);
    show();
}

void MultilanguageTextField::setWord(VerimondApiMultilanguageWord word) {
    word_ = std::move(word);
    show();
}

void MultilanguageTextField::show() {
    field_->setText(word_.value().value_or(""));
}

}  // namespace api
