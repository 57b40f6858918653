/*
 * Declares the buttons that send something the game supplies. Each holds its content from
 * construction or from a later init call, and reads it only when clicked, so the content may
 * change for as long as the button lives.
 */
#pragma once

#include "api/assets/asset_button.h"

namespace api {

/// What a picture button sends.
struct ButtonPicture {
    // Null until the game sets a picture; the click handlers pass it on without a test.
    VerimondApi::Clip clip{};
    double width = VerimondApi::PICTURE_WIDTH;
    double height = VerimondApi::PICTURE_HEIGHT;
};

class AssetSaveImageButton : public AssetButton {
public:
    // The defaults let AssetButton::create make the button before there is a picture to save.
    explicit AssetSaveImageButton(ButtonPicture picture = {}, double imageScale = 1)
        : picture_(std::move(picture)), imageScale_(imageScale) {}

    // Replaces picture and scale together: a call without a scale puts it back to 1, whatever it
    // was before.
    void iniImage(ButtonPicture picture, double imageScale = 1);
    void ini() override;
    void handlerOnClick() override;

private:
    ButtonPicture picture_;
    double imageScale_;
};

class AssetSendSetButton : public AssetButton {
public:
    explicit AssetSendSetButton(rt::Value set = nullptr) : set_(std::move(set)) {}

    // Takes effect at the next click; nothing is sent here.
    void iniSet(rt::Value set) { set_ = std::move(set); }
    void ini() override;
    void handlerOnClick() override;

private:
    rt::Value set_;
};

class AssetSendImageGalleryButton : public AssetButton {
public:
    explicit AssetSendImageGalleryButton(ButtonPicture picture = {}) : picture_(std::move(picture)) {}

    void iniImageGallery(ButtonPicture picture) { picture_ = std::move(picture); }
    void ini() override;
    void handlerOnClick() override;

private:
    ButtonPicture picture_;
};

}  // namespace api
