/*
 * Fills a form for sharing an address and connects its buttons to mailing and sharing services.
 * iniData() stores the address both for display and for the share buttons. Mailing goes through
 * the submitted fields, while sharing calls the service directly and raises no form event.
 */
#include "engine/forms/form_send_url_to_friends.h"

#include "engine/engine_global.h"
#include "engine/my_share_api.h"
#include "engine/structure/structure_profile.h"

namespace engine {
namespace {

/// A share button's name is its destination.
constexpr std::string_view DESTINATIONS[] = {"facebook", "twitter", "google",      "yahoobkm",  "digg",
                                             "myspace",  "blogger", "stumbleupon", "wordpress", "menu"};

// Keeps what the player has already typed when the form gets its data again.
void fillIfEmpty(FormTextField& field, std::string_view text) {
    if (field.text().empty()) field.setText(text);
}

}  // namespace

void FormSendUrlToFriends::ini() {
    form_ = skinElement(skin_, "Form2");
    title_ = &addText("txt_title");
    info_ = &addText("txt_info");
    addText("txt_your_name", 137);
    addText("txt_your_email", 138);
    addText("txt_your_message", 139);
    addText("txt_friend_email", 141);
    addText("txt_help_1", 169);
    send_ = &addButton("btn_send", 170);

    // Built from its clip directly instead of through addField(), and read-only, since the player
    // is only meant to copy it.
    addressField_.emplace(*clipOf(*form_, "f_game_url"),
                          FormTextField::Options{.type = FormTextField::TYPE_READ_ONLY, .autoSelect = true});
    name_ = &addField("user_name", "f_your_name", {.type = FormTextField::TYPE_NO_EMPTY, .focus = true});
    email_ = &addField("user_email", "f_your_email", {.type = FormTextField::TYPE_EMAIL});
    addField("friend_emails", "f_friend_email", {.type = FormTextField::TYPE_EMAIL});
    addField("user_message", "f_your_message", {});
    Form::ini();
}

void FormSendUrlToFriends::iniEvents() {
    Form::iniEvents();
    submitOnClick(*send_, ON_CLICK_SEND_BUTTON);
    // Enter submits under the same type as the button, so the owner handles one event.
    submitOnEnter(ON_CLICK_SEND_BUTTON);
    for (const std::string_view destination : DESTINATIONS) {
        // Each name must also be that of a button in Form2. The handler reads address_ at the
        // click, so it shares the address set last; the captured name points to a constant.
        events_ += addButton(destination).onClick([this, destination] {
            EngineGlobal::add_this().share(address_, destination);
        });
    }
}

void FormSendUrlToFriends::iniData(const rt::Value& params) {
    fillIfEmpty(*name_, EngineGlobal::user_profile().name());
    fillIfEmpty(*email_, EngineGlobal::user_profile().email());
    // Stored before it is shown, so the field and the share buttons use the same text.
    address_ = params[0].textOr();
    addressField_->setText(address_);
    title_->setId(params[1].toInt());
    info_->setId(params[2].toInt());
}

}  // namespace engine
