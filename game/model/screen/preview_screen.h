#pragma once

#include <map>
#include <set>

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
    /// Slides the picture that `step` leads to in once it is painted, or once it has waited long enough since
    /// `since`.
    void bringIn(int step, double since);
    /// The picture of `level`, dealt, framed and locked as it will hang.
    std::shared_ptr<rt::Sprite> hangingOf(int level) const;
    /// In its place, grey when it is locked, without its frame and lock.
    std::shared_ptr<rt::Sprite> holderOf(const std::shared_ptr<rt::MovieClip>& picture, int level) const;
    static bool isWide(const rt::Sprite& holder);
    /// Has the pictures on either side of the one shown dealt and painted ahead.
    void expectAround(const std::shared_ptr<rt::Sprite>& gone, int step);
    /// Reads the art of `level` over turns of its own, then hangs it ahead as the picture that `step` leads
    /// to.
    void hangAhead(int step, int level);
    rt::Subscription expectPainted(int step);
    void centre(rt::DisplayObject& object, rt::Point size) const;
    void enableArrows(bool on);
    void fadeArrows(double alpha);

    std::shared_ptr<rt::Sprite> container_;
    /// The size that the container had in the art.
    rt::Point area_;
    int shownLevel_ = 1;
    int levels_ = 0;
    std::shared_ptr<rt::Sprite> shown_;
    /// The pictures hung ahead on either side of the one shown, by the step that leads to them.
    std::map<int, std::shared_ptr<rt::Sprite>> beside_;
    /// The steps whose pictures are painted.
    std::set<int> painted_;
    rt::Subscriptions nearby_;
};

}  // namespace game
