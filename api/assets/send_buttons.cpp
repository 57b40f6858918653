/*
 * Connects the save, set and gallery buttons to their skins and to the facade call that a click
 * makes.
 */
#include "api/assets/send_buttons.h"

namespace api {

void AssetSaveImageButton::iniImage(ButtonPicture picture, double imageScale) {
    picture_ = std::move(picture);
    imageScale_ = imageScale;
}

void AssetSaveImageButton::ini() {
    // No switch is named, so this button always shows.
    build({VerimondApi::save_image_button, "AssetSaveButtonSkin"});
}

void AssetSaveImageButton::handlerOnClick() {
    validate();
    VerimondApi::saveImage(picture_.clip, picture_.width, picture_.height, imageScale_);
}

void AssetSendSetButton::ini() {
    // The closing false keeps the button hidden unless the switch answers with a true value.
    build({VerimondApi::send_set_button, "AssetSendSetButtonSkin", "send_set", false});
}

void AssetSendSetButton::handlerOnClick() {
    // Must come before the send: a VALIDATE listener may call iniSet, and set_ is read only
    // afterwards.
    validate();
    VerimondApi::sendSet(set_);
}

void AssetSendImageGalleryButton::ini() {
    build(
        {VerimondApi::send_image_gallery_button, "AssetSendGalleryButtonSkin", "send_image_gallery", false});
}

void AssetSendImageGalleryButton::handlerOnClick() {
    // A listener can still replace the picture here through iniImageGallery.
    validate();
    VerimondApi::sendImageGallery(picture_.clip, picture_.width, picture_.height);
}

}  // namespace api
