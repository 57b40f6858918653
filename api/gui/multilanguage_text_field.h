#pragma once

#include <memory>

#include "api/multilanguage_word.h"
#include "runtime/text/text_field.h"

namespace api {

/// Keeps a text field showing a word in the current language, for as long as the binding lives.
class MultilanguageTextField {
public:
    MultilanguageTextField(std::shared_ptr<rt::TextField> field, VerimondApiMultilanguageWord word);
    MultilanguageTextField(const MultilanguageTextField&) = delete;
    MultilanguageTextField& operator=(const MultilanguageTextField&) = delete;

    const std::shared_ptr<rt::TextField>& field() const { return field_; }
    void setWord(VerimondApiMultilanguageWord word);

private:
    void show();

    std::shared_ptr<rt::TextField> field_;
    VerimondApiMultilanguageWord word_;
    rt::Subscription languageChange_;
};

}  // namespace api
