#pragma once

#include "framework/core/model/screen_model.h"
#include "game/model/level/progress.h"
#include "game/model/level/time_bar.h"
#include "game/model/level/twin_cursor.h"

namespace game {

/// One level: runs its clock, judges clicks, gives help and moves on when enough differences are found.
/// It cannot be lost: once the time is up the score dwindles and help comes by itself.
class GameScreen final : public framework::VerimondFrameworkScreenModel {
public:
    GameScreen(const framework::VerimondFrameworkScreenStructure& screen, std::shared_ptr<rt::Sprite> view);

    void iniModel() override;
    void runModel() override;
    void iniEvents() override;
    void clearEvents() override;
    /// Leaves the buttons enabled.
    void pause(bool paused) override;
    void enabled(bool on) override;

    void iniModelEvents();
    void clearModelEvents();
    void hintHandler();

private:
    void buildLevel();
    void startClock();
    void tick();
    /// Gives the time that is shown, which stops at 0.
    double lowerTime(double seconds);
    void judgeClick(rt::Point stagePoint);
    void hit(const Pair& difference, std::size_t side, rt::Point point);
    void miss(rt::Point point);
    void showHelp();
    void countHit();
    void win();

    std::shared_ptr<rt::Sprite> container_;
    Progress progress_;
    /// Both are absent when the level's art lacks a picture.
    std::unique_ptr<LevelPictures> level_;
    std::optional<TwinCursor> cursor_;
    std::optional<TimeBar> timeBar_;
    rt::Subscription clock_;
    rt::Subscription nextLevel_;

    int toWin_ = 0;
    /// Goes on falling below 0.
    double timeLeft_ = 0;
    double helpInterval_ = 0;
    double helpCountdown_ = 0;
    double lastClickTime_ = 0;
    bool paused_ = false;
    bool won_ = false;
    /// The gate is closing on the way to another screen.
    bool leaving_ = false;
};

}  // namespace game
