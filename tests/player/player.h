#pragma once

#include "host/headless/headless_host.h"
#include "runtime/display/movie_clip.h"

namespace support {

/// Plays the game as a person would: it compares the two pictures and uses nothing but the pointer. Whatever
/// it cannot find, or waits for in vain, throws.
class Player {
public:
    enum Mode { Easy = 1, Medium, Hard };

    explicit Player(host::HeadlessHost& headless) : headless_(headless) {}

    /// Starts the game and goes on to its main menu, through the engine's start-up screen if there is one.
    void start();
    /// Clicks the topmost visible object of that name.
    void press(std::string_view path);
    /// The same, then waits for the screen that it leads to.
    void follow(std::string_view path);
    /// From the main menu to the first level.
    void beginMode(Mode mode);

    /// Stage points, in picture "p1" or "p2", of the differences that can be seen.
    std::vector<rt::Point> differences(std::string_view picture = "p1") const;
    /// A stage point of "p1" that lies in no click zone.
    rt::Point emptySpot() const;
    void click(rt::Point point);
    /// Waits out the gap that the game wants between clicks, then clicks a difference and sees it vanish.
    void findDifference();
    /// Ends once the next screen is running.
    void winLevel();
    /// Wins the levels that are left, up to the result screen.
    void winMode();

    /// The view of the current screen; null before the first.
    std::shared_ptr<rt::MovieClip> view() const;
    std::string textOf(std::string_view field) const;

private:
    rt::DisplayObject& get(std::string_view path) const;
    void waitUntil(const std::function<bool()>& done, const std::string& what);
    void waitForScreenAfter(const std::shared_ptr<rt::MovieClip>& old);

    host::HeadlessHost& headless_;
};

}  // namespace support
