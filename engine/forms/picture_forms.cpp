/*
 * Shows a picture scaled to fit a box, with the player's profile and a send button. Each derived
 * ini picks the skin and box through iniPicture, then lets Form::ini finish. The params arrive
 * later through present, which swaps the phrases and the thumbnail and refreshes the profile.
 */
#include "engine/forms/picture_forms.h"

#include <algorithm>

#include "runtime/data/number_text.h"

namespace engine {
namespace {

constexpr rt::Color TRANSPARENT{.alpha = 0};
constexpr int LEVEL_NAME_PHRASE = 212;

/// At least one, however thin the picture.
int wholePixels(double length) {
    // A picture of 3000 by 2 in a box of 300 by 225 scales by 0.1; its height of 0.2 rounds to 0
    // and is raised to 1.
    return std::max(1, rt::toInt32(rt::roundHalfUp(length)));
}

}  // namespace

// Must run before iniEvents and present, which use the title, button and profile set here.
void PictureForm::iniPicture(std::string_view skinClass, rt::Point box) {
    form_ = skinElement(skin_, skinClass);
    box_ = box;
    clipOf(*form_, "img_gallery")->addChild(holder_);
    profile_.emplace(*clipOf(*form_, "pofile"));
    title_ = &addText("txt_title");
    send_ = &addButton("btn_send");
}

void PictureForm::iniEvents() {
    Form::iniEvents();
    submitOnClick(*send_, ON_CLICK_SEND_BUTTON);
}

void PictureForm::present(const rt::Value& picture, const rt::Value& titlePhrase,
                          const rt::Value& buttonPhrase) {
    if (titlePhrase.toBoolean()) title_->setId(titlePhrase.toInt());
    if (buttonPhrase.toBoolean()) send_->setId(buttonPhrase.toInt());
    // Comes before the test for a bitmap, so the last thumbnail goes even when nothing replaces
    // it.
    holder_->removeChildren();
    if (const auto bitmap = picture.as<rt::BitmapData>()) showThumbnail(*bitmap);
    profile_->update();
}

void PictureForm::showThumbnail(const rt::BitmapData& picture) {
    // The smaller ratio makes both sides fit. For 800 by 400 in 300 by 225 it is min(0.375,
    // 0.5625), which gives 300 by 150. There is no cap at 1, so a small picture is enlarged.
    const double scale = std::min(box_.x / picture.width(), box_.y / picture.height());
    const auto thumbnail = std::make_shared<rt::BitmapData>(
        wholePixels(picture.width() * scale), wholePixels(picture.height() * scale), TRANSPARENT);
    thumbnail->draw(picture, rt::Matrix::scaling(scale, scale));
    holder_->addChild(std::make_shared<rt::Bitmap>(thumbnail));
    // Centres the thumbnail on whole pixels: 150 high in a box of 225 leaves 37.5 above, rounded
    // to 38.
    holder_->setPosition(rt::roundHalfUp((box_.x - thumbnail->width()) / 2),
                         rt::roundHalfUp((box_.y - thumbnail->height()) / 2));
}

void FormSendGallery::ini() {
    iniPicture("Form4", {300, 225});
    Form::ini();
}

void FormSendLevel::ini() {
    iniPicture("Form13", {225, 225});
    addText("txt_level_name", LEVEL_NAME_PHRASE);
    addField("level_name", "f_levelname", {.type = FormTextField::TYPE_NO_EMPTY, .focus = true});
    Form::ini();
}

}  // namespace engine
