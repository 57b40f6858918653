#pragma once

#include "framework/core/model/screen_model.h"

namespace game {

/// The gallery: slides through the levels' pictures. Those not yet won are grey and locked.
class PreviewScreen final : public framework::VerimondFrameworkScreenModel {
public:
    PreviewScreen(const framework::VerimondFrameworkScreenStructure& screen,
                  std::shared_ptr<rt::Sprite> view);

    void iniModel() override;
    void next() { turn(1); }
    void prev() { turn(-1); }

private:
    /// `step` is 1 or -1.
    void turn(int step);
    void slide(int step);
    void hangPicture();
    /// In its place, grey when it is locked, without its frame and lock.
    std::shared_ptr<rt::Sprite> holderOf(const std::shared_ptr<rt::MovieClip>& picture, int level) const;
    static bool isWide(const rt::Sprite& holder);
    /// Has the pictures on either side of `level` painted ahead.
    void expectAround(int level);
    void centre(rt::DisplayObject& object, rt::Point size) const;
    void enableArrows(bool on);
    void fadeArrows(double alpha);

    std::shared_ptr<rt::Sprite> container_;
    /// The size that the container had in the art.
    rt::Point area_;
    int shownLevel_ = 1;
    int levels_ = 0;
    /// The picture that comes next, dealt ahead.
    struct Dealt {
        int level = 0;
        std::shared_ptr<rt::Sprite> holder;
    };
    Dealt next_;
    rt::Subscriptions nearby_;
};

}  // namespace game
