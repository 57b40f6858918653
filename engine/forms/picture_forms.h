#pragma once

#include "engine/forms/form.h"
#include "engine/gui/profile_info.h"
#include "runtime/display/bitmap.h"

namespace engine {

/// The base of the forms that show what is about to be uploaded, and in whose name.
class PictureForm : public Form {
public:
    static constexpr std::string_view ON_CLICK_SEND_BUTTON = "on_click_send_button";

    using Form::Form;

protected:
    void iniPicture(std::string_view skinClass, rt::Point box);
    void iniEvents() override;
    /// A value that is no bitmap leaves the box empty; a phrase that is not given stays as it was.
    void present(const rt::Value& picture, const rt::Value& titlePhrase, const rt::Value& buttonPhrase);

private:
    void showThumbnail(const rt::BitmapData& picture);

    rt::Point box_;
    const std::shared_ptr<rt::Sprite> holder_ = std::make_shared<rt::Sprite>();
    std::optional<ProfileInfo> profile_;
    MultilanguageTextField* title_ = nullptr;
    MultilanguageSimpleButton* send_ = nullptr;
};

/// For a gallery picture or an avatar. Its params are the bitmap and the phrases of its title and button.
class FormSendGallery final : public PictureForm {
public:
    using PictureForm::PictureForm;
    std::vector<std::string> art() const override { return {"Form4"}; }

    void iniData(const rt::Value& params) override { present(params[0], params[1], params[2]); }

private:
    void ini() override;
};

/// Also asks for the level's name. Its params are those of `FormSendGallery`, after the level and its PNG.
class FormSendLevel final : public PictureForm {
public:
    using PictureForm::PictureForm;
    std::vector<std::string> art() const override { return {"Form13"}; }

    void iniData(const rt::Value& params) override { present(params[2], params[3], params[4]); }

private:
    void ini() override;
};

}  // namespace engine
