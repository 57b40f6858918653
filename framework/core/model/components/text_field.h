#pragma once

#include "api/gui/multilanguage_text_field.h"
#include "api/localization.h"
#include "framework/core/model/components/component.h"

namespace framework {

/// Shows a word in the current language; a text that names no word shows as it stands.
class VerimondFrameworkTextField final : public VerimondFrameworkAbstractComponent {
public:
    using Target = rt::TextField;

    VerimondFrameworkTextField(const VerimondFrameworkTextFieldStructure& element,
                               const std::shared_ptr<rt::TextField>& field)
        : VerimondFrameworkAbstractComponent(element, field),
          text_(field, api::VerimondApiLocalization::getWordById(element.text())) {}

private:
    api::MultilanguageTextField text_;
};

}  // namespace framework
