#pragma once

#include <string>

namespace game {

/// Where the player stands in a mode, and what winning the level there earns.
class Progress {
public:
    /// Takes the level and the mode that the variables name. The first level starts the mode's scores afresh.
    Progress();

    int level() const { return level_; }
    int mode() const { return mode_; }
    bool onLastLevel() const { return level_ >= levels_; }

    /// Scores the level, unlocks what it opens and tells the portal. `timeLeft` may be negative.
    void recordWin(double timeLeft) const;
    /// The screen that follows a win.
    std::string nextScreen() const;

private:
    std::string scoreVariable(int level) const;

    int level_;
    int mode_;
    int levels_;
};

}  // namespace game
