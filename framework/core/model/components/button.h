#pragma once

#include <optional>

#include "api/gui/multilanguage_text_field.h"
#include "framework/core/model/components/button_skin.h"
#include "framework/core/model/components/component.h"

namespace framework {

/// A plain button, a check box or a radio button. It raises `VerimondFrameworkButtonEvent`s.
class VerimondFrameworkButton final : public VerimondFrameworkAbstractComponent {
public:
    using Target = rt::MovieClip;

    static constexpr std::string_view BUTTON = "button";
    static constexpr std::string_view CHECKBOX = "checkbox";
    static constexpr std::string_view RADIOBUTTON = "radiobutton";

    VerimondFrameworkButton(const VerimondFrameworkButtonStructure& element,
                            std::shared_ptr<rt::MovieClip> clip);

    /// A plain button is never selected.
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    /// A disabled button looks it, and still raises roll-over and roll-out.
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    /// Refuses clicks without looking disabled. Of this and `setEnabled`, the later one decides.
    void setClickable(bool clickable);

    void iniEvents() override;
    void destroy() override;

private:
    /// While it is enabled.
    void expectLooks();
    void refresh();
    void bindText();
    void hover(bool over);
    void release();
    void click();
    void updateRadioGroup(const rt::Value& selection);
    void raise(std::string_view type, const ActionList& actions);
    void raiseChange();

    const VerimondFrameworkButtonStructure& element_;
    std::shared_ptr<rt::MovieClip> clip_;
    std::string_view type_;
    ButtonSkin skin_;
    std::optional<api::MultilanguageTextField> text_;
    rt::Subscriptions looksAhead_;
    bool down_ = false;
    bool over_ = false;
    bool selected_ = false;
    bool destroyed_ = false;
};

}  // namespace framework
