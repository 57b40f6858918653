#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace engine {

/// An input: the text field "txt" over the clip "bg", whose frames are its normal, error and disabled looks.
class FormTextField {
public:
    static constexpr std::string_view ACTIVE = "active";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view DISABLE = "disable";
    static constexpr std::string_view READ_ONLY = "readonly";

    /// Only a password looks different; the other types say what the field holds.
    static constexpr std::string_view TYPE_EMAIL = "email";
    static constexpr std::string_view TYPE_PASSWORD = "password";
    static constexpr std::string_view TYPE_NO_EMPTY = "noempty";
    static constexpr std::string_view TYPE_READ_ONLY = "readonly";
    static constexpr std::string_view TYPE_ANY = "any";

    struct Options {
        std::string_view type = TYPE_ANY;
        std::string_view text{};
        /// A click selects the whole text and copies it.
        bool autoSelect = false;
        /// It takes the keyboard when it first joins the display.
        bool focus = false;
    };

    FormTextField(const rt::Sprite& container, const Options& options);

    rt::TextField& field() const { return *field_; }
    void setTabIndex(int index) { field_->setTabIndex(index); }
    const std::string& status() const { return status_; }
    void setStatus(std::string_view status);
    std::string text() const { return field_->text(); }
    void setText(std::string_view text) { field_->setText(text); }

private:
    const std::shared_ptr<rt::MovieClip> background_;
    const std::shared_ptr<rt::TextField> field_;
    /// As the skin made it.
    const bool editable_;
    std::string status_;
    rt::Subscriptions autoSelect_;
    rt::Subscription firstShowing_;
};

}  // namespace engine
