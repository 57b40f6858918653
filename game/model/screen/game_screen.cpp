/*
 * Runs one level from its first second to the win. iniModel reads the level's numbers and builds
 * the pictures, and runModel starts the clock. From then on clicks, hints and ticks all take time
 * through lowerTime, and hits lead through two fades to countHit and win. Time is kept twice:
 * timeLeft_ may fall below zero and goes into the score, while the shown variable stops at zero.
 * Running out of time does not end the level; it turns off the hint button and starts free help.
 */
#include "game/model/screen/game_screen.h"

#include "framework/framework.h"
#include "game/model/level/difference_clips.h"
#include "game/model/level/expected_level.h"
#include "game/model/services.h"
#include "runtime/display/stage.h"
#include "runtime/platform/host.h"

namespace game {
namespace {

constexpr double CLICK_GAP_MILLISECONDS = 500;
constexpr double FADE_SECONDS = 0.5;
constexpr const char* SHOWN_TIME = "current_level_times";
constexpr const char* FAIL_SOUND = "AssetSoundFail";

}  // namespace

// The view has been moved into the base by the time container_ is set, so it is reached through
// _spriteView.
GameScreen::GameScreen(const framework::VerimondFrameworkScreenStructure& screen,
                       std::shared_ptr<rt::Sprite> view)
    : VerimondFrameworkScreenModel(screen, std::move(view)), container_(containerOf(*_spriteView)) {
    container_->removeChildren();
    addOperation("hintHandler", [this] { hintHandler(); });
    addOperation("iniModelEvents", [this] { iniModelEvents(); });
    addOperation("clearModelEvents", [this] { clearModelEvents(); });
}

void GameScreen::iniModel() {
    helpCountdown_ = helpInterval_ = numberOf(numbered("help_time_", progress_.mode()));
    toWin_ = wholeNumberOf(numbered("amount_to_win_", progress_.mode()));
    // Must be set before the time bar, which takes it as its maximum, and before the clock, whose
    // ticks subtract from the shown variable.
    timeLeft_ = numberOf(numbered("level_times_", progress_.level()));
    setVariable(SHOWN_TIME, timeLeft_);

    const auto bar = _spriteView->getChildByName<rt::MovieClip>("mc_bar");
    // A screen without a bar gets an empty clip. The time bar reports the lack of a mover and then
    // ignores its values, so lowerTime can use it without a check.
    timeBar_.emplace(*(bar ? bar : std::make_shared<rt::MovieClip>()), 0, timeLeft_);
    buildLevel();
    iniModelEvents();
    showNumber(*_spriteView, "tf_diff", toWin_);
    showNumber(*_spriteView, "tf_level", progress_.level());
}

void GameScreen::runModel() {
    startClock();
    // The handle is kept in a member, because the preparation lasts only as long as it does.
    if (!progress_.onLastLevel()) nextLevel_ = expectLevel(progress_.level() + 1);
}

void GameScreen::buildLevel() {
    level_ = LevelPictures::build(numbered("Assetlevel", progress_.level()),
                                  wholeNumberOf(numbered("amount_diff_", progress_.mode())), *container_);
    // A failed build leaves both level_ and cursor_ empty. Otherwise both are set, which is why
    // judgeClick checks only level_.
    if (!level_) return;
    cursor_.emplace(level_->pictures());
    if (const auto divider = _spriteView->getChildByName<rt::MovieClip>("mc_divider")) {
        divider->gotoAndStop(level_->stacked() ? "stacked" : "side_by_side");
        // Keeps the divider from taking the pointer away from the pictures.
        divider->setPointerEnabled(false);
    }
}

void GameScreen::iniEvents() {
    // This also stops the clock, so startClock has to come after iniEvents.
    clearEvents();
    events_ += rt::stage().addEventListener<rt::PointerEvent>(
        rt::PointerEvent::CLICK, [this](const rt::PointerEvent& click) { judgeClick(click.position); });
    VerimondFrameworkScreenModel::iniEvents();
}

void GameScreen::clearEvents() {
    clock_.end();
    clearModelEvents();
    VerimondFrameworkScreenModel::clearEvents();
}

void GameScreen::iniModelEvents() {
    if (cursor_) cursor_->iniEvents();
}

void GameScreen::clearModelEvents() {
    if (cursor_) cursor_->clearEvents();
}

// Stops the clock and makes judgeClick ignore clicks. Fades that have begun are not stopped here,
// and their hits still count.
void GameScreen::pause(bool paused) {
    paused_ = paused;
    if (paused) {
        clock_.end();
    } else {
        startClock();
    }
}

void GameScreen::enabled(bool on) {
    // Read before the base call, so that it is the status from before the change. win uses the
    // flag to avoid overriding where the player is going.
    leaving_ = !on && status() == RUNNING;
    VerimondFrameworkScreenModel::enabled(on);
}

void GameScreen::startClock() {
    // Both runModel and the end of a pause come here, and a second clock would make time run twice
    // as fast.
    if (!clock_.active()) clock_ = rt::setInterval(1000, [this] { tick(); });
}

void GameScreen::tick() {
    // The countdown is lowered only on ticks that find no time left. With an interval of 3, the
    // tick that uses up the time leaves 2, the next leaves 1, and the third gives help.
    if (lowerTime(1) > 0 || --helpCountdown_ > 0) return;
    helpCountdown_ = helpInterval_;
    showHelp();
}

double GameScreen::lowerTime(double seconds) {
    // With 5 seconds left, a penalty of 8 makes timeLeft_ -3 and the shown time 0. The result is
    // the shown time, so it is never below zero once time has run out.
    timeLeft_ -= seconds;
    setVariable(SHOWN_TIME, numberOf(SHOWN_TIME) - seconds);
    if (timeLeft_ <= 0) {
        setVariable(SHOWN_TIME, 0);
        if (const auto hint = buttons()->getButtonByInstanceName("btn_hint")) hint->setEnabled(false);
    }
    const double shown = numberOf(SHOWN_TIME);
    timeBar_->setValue(shown);
    return shown;
}

void GameScreen::judgeClick(rt::Point stagePoint) {
    // An ignored click does not restart the gap: after one at 1000 ms, a click at 1400 is dropped
    // and one at 1600 counts. A click outside the pictures does start it.
    if (rt::now() - lastClickTime_ < CLICK_GAP_MILLISECONDS) return;
    lastClickTime_ = rt::now();
    if (paused_ || !level_) return;
    const auto side = cursor_->sideAt(stagePoint);
    if (!side) return;

    // A click on either picture, right or wrong, puts off the free help.
    helpCountdown_ = helpInterval_;
    const rt::Point point = level_->pictures()[*side]->globalToLocal(stagePoint);
    if (const auto difference = level_->takeDifferenceAt(point)) {
        hit(*difference, *side, point);
    } else {
        miss(point);
    }
}

void GameScreen::hit(const Pair& difference, std::size_t side, rt::Point point) {
    playSound(numbered("AssetSoundHit", rt::randomInt(1, 3)));
    level_->mark("AssetClickHit", point);

    // The clicked thing fades away and comes back as its twin.
    const auto& clip = difference[side];
    // The frame is swapped while the clip is invisible. The pair has already left the list of
    // differences, so clicking it again during the fades can't count it twice. The hit itself
    // counts only after both fades, a second in all.
    const auto comeBack = [this, clip, frame = difference[1 - side]->currentFrame()] {
        showVariant(*clip, frame);
        tween(*clip, {.alpha = 1, .time = FADE_SECONDS, .onComplete = [this] { countHit(); }});
    };
    tween(*clip, {.alpha = 0, .time = FADE_SECONDS, .onComplete = comeBack});
}

void GameScreen::miss(rt::Point point) {
    playSound(FAIL_SOUND);
    level_->mark("AssetClickFail", point);
    lowerTime(numberOf(numbered("miss_times_", progress_.level())));
}

void GameScreen::hintHandler() {
    // Any time left at all buys a hint: with 10 seconds left and a price of 30, the help still
    // comes and the shown time drops to 0.
    if (numberOf(SHOWN_TIME) > 0) {
        lowerTime(numberOf(numbered("hints_time_", progress_.mode())));
        showHelp();
    } else {
        playSound(FAIL_SOUND);
    }
}

void GameScreen::showHelp() {
    // Marks a difference as part of the condition; without a level or a difference left, the fail
    // sound plays instead.
    playSound(level_ && level_->markAnyDifference("AssetHelp") ? "AssetSoundHelp" : FAIL_SOUND);
}

void GameScreen::countHit() {
    // Several hits may be fading at once. If one is needed and two are under way, the first brings
    // the count to 0 and wins, and the second makes it -1, which is neither shown nor a second
    // win.
    if (--toWin_ >= 0) showNumber(*_spriteView, "tf_diff", toWin_);
    if (toWin_ <= 0 && !won_) win();
}

void GameScreen::win() {
    won_ = true;
    playSound("AssetSoundWinLevel");
    // Must come before the next screen is run, since a new Progress reads the "current_level" that
    // this sets.
    progress_.recordWin(timeLeft_);
    if (!progress_.onLastLevel()) pause(true);
    // A player who has just pressed Menu keeps the win, and still gets the menu.
    if (!leaving_) framework::VerimondFramework::run(progress_.nextScreen());
}

}  // namespace game
