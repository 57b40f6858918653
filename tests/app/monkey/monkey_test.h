#pragma once

#include "api/api.h"
#include "tests/app/monkey/unreliable_portal.h"
#include "tests/player/player.h"
#include "tests/support/headless_test.h"

namespace support {

/// The whole program in the hands of someone who does anything at any time. The parameter is the seed.
class MonkeyTest : public HeadlessTest, public testing::WithParamInterface<unsigned> {
protected:
    void install();
    void embedInPage();
    void run();

private:
    static constexpr rt::Viewport SMALL{160, 120, 0.25};

    struct Habit {
        std::string_view name;
        int weight;
        void (MonkeyTest::*act)();
    };

    void actOnce();
    void returnToMainMenu();
    bool atMainMenu() const;

    rt::Point anyPoint();
    /// On a button or field that nothing covers, if a few tries find one.
    rt::Point anyControl();

    void clickControl() { click(anyControl()); }
    void clickAnywhere() { click(anyPoint()); }
    void clickDifferences();
    void dragSomething();
    void halfGesture();
    void useContextMenu();
    void visitTopPanel();
    void pressKey();
    void typeText() { type(dice_.awkwardText()); }
    void fillInForm();
    void resize() {
        headless.resize(dice_.pick<rt::Viewport>({{}, {}, SMALL, {1, 1}, {390, 844, 0.6}, {2560, 1080, 2}}));
    }
    void paint();
    void changeSurroundings();
    void changeLanguage();
    void pause() { api::VerimondApi::pause(); }
    void signInElsewhere();
    void sendCommand();
    void wait() { advance(dice_.oneIn(100) ? 16'000 : dice_.pick({1, 30, 100, 300, 600, 1100})); }

    Dice dice_{GetParam()};
    UnreliablePortal portal_{headless.http(), dice_};
    Player player_{headless};
};

}  // namespace support
