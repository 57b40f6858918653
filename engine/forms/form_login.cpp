/*
 * Collects a nickname and password for submission, or opens a portal page and reports which button
 * did so. The login button and the Enter key submit under the same event type. The second form
 * only displays two phrases, which it gets through its params.
 */
#include "engine/forms/form_login.h"

#include "api/links.h"
#include "engine/engine_global.h"
#include "engine/engine_links.h"
#include "engine/query.h"

namespace engine {

void FormLogin::ini() {
    form_ = skinElement(skin_, "Form5");
    addText("txt_title", 150);
    addText("txt_help_1", 151);
    addText("txt_sub_title", 152);
    addText("txt_info", 153);
    addText("txt_your_nickname", 154);
    addText("txt_your_password", 155);
    login_ = &addButton("btn_login", 156);
    join_ = &addButton("btn_join", 157);
    facebook_ = &addButton("btn_facebook", 158);
    forgot_ = &addButton("btn_forgot", 159);
    addField("nickname", "f_nickname", {.type = FormTextField::TYPE_NO_EMPTY, .focus = true});
    addField("password", "f_password", {.type = FormTextField::TYPE_PASSWORD});
    Form::ini();
}

void FormLogin::iniEvents() {
    Form::iniEvents();
    submitOnClick(*login_, ON_CLICK_LOGIN_BUTTON);
    submitOnEnter(ON_CLICK_LOGIN_BUTTON);

    using Links = api::VerimondApiLinks;
    // These three leave the fields unsubmitted: each opens its page and raises its own event.
    openPageOnClick(*join_, Links::TO_PORTAL_REGISTRATION, ON_CLICK_JOIN_BUTTON);
    openPageOnClick(*facebook_, Links::TO_PORTAL_LOGIN, ON_CLICK_FACEBOOK_BUTTON);
    openPageOnClick(*forgot_, Links::TO_PORTAL_FORGOT_PASSWORD, ON_CLICK_FORGOT_PASSWORD_BUTTON);
}

void FormLogin::openPageOnClick(MultilanguageSimpleButton& button, std::string_view linkId,
                                std::string_view type) {
    // The address is put together at the click, so it carries the hash of that moment. The two
    // views are kept for as long as the button listens, so they must point to lasting text such as
    // the class's constants.
    events_ += button.onClick([this, linkId, type] {
        EngineGlobal::getURL(withQuery(EngineLinks::getURL(linkId), {{"hash", EngineGlobal::hash()}}));
        dispatchEvent(FormEvent(type));
    });
}

void FormLoginWaitingRequest::ini() {
    form_ = skinElement(skin_, "Form6");
    title_ = &addText("txt_title");
    message_ = &addText("txt_info");
    Form::ini();
}

void FormLoginWaitingRequest::iniData(const rt::Value& params) {
    // Both phrases arrive as params, so the same form can serve different waits.
    title_->setId(params[0].toInt());
    message_->setId(params[1].toInt());
}

}  // namespace engine
