#pragma once

#include "runtime/data/value.h"
#include "runtime/text/text_field.h"

namespace engine {

/// Shows a phrase of the dictionary, or a map of texts by language code, in the current language. Once its
/// field has left the display it stops following the language.
class MultilanguageTextField : public rt::EventDispatcher {
public:
    static constexpr std::string_view CHANGE_TEXT = "change_text";
    static constexpr int NO_PHRASE = -1;

    explicit MultilanguageTextField(std::shared_ptr<rt::TextField> field, int id = NO_PHRASE,
                                    std::optional<rt::TextField::AutoSize> autoSize = std::nullopt);

    int id() const { return id_; }
    void setId(int id);
    /// A map holds texts by language code. Anything else is a plain text, which replaces the phrase.
    void setText(const rt::Value& text);

    bool visible() const { return field_->visible(); }
    void setVisible(bool visible) { field_->setVisible(visible); }
    rt::TextField& textfield() const { return *field_; }

private:
    void refresh();
    void showTranslation();
    void show(const std::string& text);

    const std::shared_ptr<rt::TextField> field_;
    const std::optional<rt::TextField::AutoSize> autoSize_;
    int id_;
    rt::Value translations_;
    rt::Subscriptions events_;
};

}  // namespace engine
