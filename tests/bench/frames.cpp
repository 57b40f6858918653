/*
 * Measures what the program's frames cost and holds them against targets. framesDuring records a
 * Frame for each turn of the host's loop while a scenario plays, timesOf filters these, and
 * percentile or worstOf reduces them to one number. measureFrames divides most results by a
 * yardstick timed in the same run, either a full-frame blit (B) or a vector paint of the heaviest
 * level (V), so that the targets depend less on the machine's speed. The scenarios share one
 * running game, so their order matters: the gallery comes before any level is won.
 */
#include <algorithm>
#include <cmath>
#include <ctime>

#include "api/api.h"
#include "framework/framework.h"
#include "runtime/display/drawing.h"
#include "tests/bench/bench.h"
#include "tests/support/display_search.h"

namespace bench {
namespace {

using Times = std::vector<double>;

/// This thread's processor time, which other work on the machine hardly disturbs.
double millisecondsOf(const std::function<void()>& work) {
    const auto clock = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = clock();
    work();
    return clock() - start;
}

// Takes the nearest rank: the median of three times has rank ceil(1.5) = 2, which is index 1. With
// no times the index wraps round and at throws, so medianOf needs at least one run. The list is a
// copy, so sorting it leaves the caller's order alone.
double percentile(Times times, double percent) {
    std::ranges::sort(times);
    return times.at(static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(times.size()))) -
                    1);
}

double medianOf(int runs, const std::function<void()>& work) {
    Times times;
    while (runs-- > 0) times.push_back(millisecondsOf(work));
    return percentile(times, 50);
}

/// A turn of the loop; a frame if it painted. A turn that only paints ahead changes nothing on the screen,
/// yet it may hold the next frame up.
struct Frame {
    double milliseconds;
    bool painted;
    // Whether the gate container had children once the turn was over.
    bool gateShowing;
    // Whether the turn replaced the player's view with another object.
    bool builtScreen;
};

std::vector<Frame> framesDuring(Rig& rig, const std::function<void()>& play) {
    std::vector<Frame> frames;
    // The hook has to run the turn itself, which millisecondsOf does. The count of painted frames
    // and the view are read before it, to be compared with those after it.
    rig.headless.aroundTurn = [&](const auto& turn) {
        const int painted = rig.headless.paintedFrames();
        const auto view = rig.player.view();
        const double milliseconds = millisecondsOf(turn);
        const bool gate = !framework::VerimondFramework::gate_container()->children().empty();
        frames.push_back(
            {milliseconds, rig.headless.paintedFrames() > painted, gate, view != rig.player.view()});
    };
    play();
    // The hook refers to the local list, so it must be gone before this function returns.
    rig.headless.aroundTurn = nullptr;
    return frames;
}

/// Of the frames, or with `everyTurn` of all the turns.
Times timesOf(const std::vector<Frame>& frames, bool Frame::*wanted = nullptr, bool everyTurn = false) {
    Times times;
    for (const Frame& frame : frames) {
        // A null `wanted` accepts any frame; otherwise it points to the flag that has to be set.
        if ((everyTurn || frame.painted) && (!wanted || frame.*wanted)) times.push_back(frame.milliseconds);
    }
    return times;
}

// Paints the tree from its drawings alone, to find the cost without cached rasters. `matrix`
// already is the object's complete matrix: children multiply theirs into it, but the first
// caller's object does not have its own added. The return for hidden objects comes before save, so
// that every save meets its restore, which also keeps a mask's clip within its own subtree.
void paintVectors(rt::Canvas& canvas, const rt::DisplayObject& object, const rt::Matrix& matrix) {
    if (!object.visible() || object.alpha() == 0) return;
    canvas.save();
    canvas.setTransform(matrix);
    if (object.mask()) canvas.clip(*object.mask());
    if (const auto drawing = object.drawing()) drawing->paint(canvas, matrix);
    if (const auto* sprite = dynamic_cast<const rt::Sprite*>(&object)) {
        for (const auto& child : sprite->children()) paintVectors(canvas, *child, matrix * child->matrix());
    }
    canvas.restore();
}

double worstOf(const Times& times) {
    // Unlike percentile this accepts an empty list, so a transition that never showed a gate
    // leaves the maximum as it was.
    return times.empty() ? 0 : std::ranges::max(times);
}

/// The dearest frames of each kind of transition, over every one that the bench plays.
struct Worst {
    double gate = 0;
    double slide = 0;
    double levelStart = 0;

    void addGates(const std::vector<Frame>& frames) {
        // Counts every turn, because one that paints nothing can still delay the next frame.
        gate = std::max(gate, worstOf(timesOf(frames, &Frame::gateShowing, true)));
    }
};

struct Level {
    double vectorPaint = 0;
    Times busyFrames;
    Times gateFrames;
};

/// Plays the Easy mode through and gives the level that is dearest to paint.
Level heaviestLevel(Rig& rig, rt::Canvas& scratch, Worst& worst) {
    support::Player& player = rig.player;
    worst.addGates(framesDuring(rig, [&] { player.follow("btn_play"); }));
    // `arrival` holds the turns that led into the level which the next round of the loop measures:
    // first those from this button, later those from winning the level before.
    auto arrival = framesDuring(rig, [&] { player.follow("btn_play"); });
    Level heaviest;
    // Ends when the view has no tf_diff, after the last level. The turns of that final transition
    // are therefore added below the loop.
    while (support::findVisible(*player.view(), "tf_diff")) {
        Level level;
        level.vectorPaint =
            medianOf(3, [&] { paintVectors(scratch, *player.view(), rt::stage().deviceMatrix()); });
        // The first turn that swapped the view is taken as the one that built this level. If there
        // was none, at throws.
        worst.levelStart = std::max(worst.levelStart, timesOf(arrival, &Frame::builtScreen, true).at(0));
        worst.addGates(arrival);
        level.gateFrames = timesOf(arrival, &Frame::gateShowing);
        // The miss sets the bar moving; the hit adds the fade and its two markers.
        player.click(player.emptySpot());
        rig.headless.advance(500);
        player.click(player.differences().front());
        // Only the half second after the hit is recorded, while the effects of both clicks are
        // running.
        level.busyFrames = timesOf(framesDuring(rig, [&] { rig.headless.advance(500); }));
        rig.headless.advance(1000);
        arrival = framesDuring(rig, [&] { player.winLevel(); });
        // The paint time starts at 0, so the first level replaces the empty one. The frames
        // reported later belong to this same level, not to the slowest of each kind.
        if (level.vectorPaint > heaviest.vectorPaint) heaviest = level;
    }
    worst.addGates(arrival);
    worst.addGates(framesDuring(rig, [&] { player.follow("btn_menu"); }));
    return heaviest;
}

/// Before any level is won, so that every picture is grey.
Times gallerySlides(Rig& rig, Worst& worst) {
    worst.addGates(framesDuring(rig, [&] {
        rig.player.follow("btn_preview");
        rig.headless.advance(2000);
    }));
    const auto frames = framesDuring(rig, [&] {
        // Eight steps, each with 1100 ms to play out.
        for (int level = 2; level <= 9; ++level) {
            rig.player.press("btn_next");
            rig.headless.advance(1100);
        }
    });
    worst.addGates(framesDuring(rig, [&] { rig.player.follow("btn_menu"); }));
    // The worst looks at every turn, whereas the list returned holds only those that painted.
    worst.slide = worstOf(timesOf(frames, nullptr, true));
    return timesOf(frames);
}

Times boardScroll(Rig& rig) {
    const std::string board = "fernquill-board-1";
    // Fifty different scores, from 3999 down to 3950.
    for (int place = 1; place <= 50; ++place)
        rig.portal.addScore("player" + std::to_string(place), board, 4000 - place);
    api::VerimondApi::viewScore(board);
    rig.headless.advance(5000);
    rt::Point grip =
        rt::stage().deviceMatrix().map(support::aimAt(*support::findVisible(rt::stage(), "thumb")));
    // The input takes device pixels, hence the mapping of the thumb's stage point above.
    rig.headless.input().pointerDown(grip);
    return timesOf(framesDuring(rig, [&] {
        // A hundred steps of 2.5 pixels pull the thumb 250 pixels down in 1.6 seconds of virtual
        // time.
        for (int step = 0; step < 100; ++step) {
            grip.y += 2.5;
            rig.headless.input().pointerMove(grip);
            rig.headless.advance(16);
        }
    }));
}

}  // namespace

void measureFrames(Rig& rig, Report& report) {
    const rt::Canvas& screen = rig.headless.paint();
    const auto scratch = rig.headless.graphics().createCanvas(screen.width(), screen.height());
    const double blit = medianOf(201, [&] { scratch->drawCanvas(screen, 1); });

    // Lets whatever still moves after the start come to rest, since the idle stretch is allowed no
    // painted frame at all.
    rig.headless.advance(5000);
    const auto idle = framesDuring(rig, [&] { rig.headless.advance(10'000); });
    Worst worst;
    const Times slides = gallerySlides(rig, worst);
    const Level level = heaviestLevel(rig, *scratch, worst);
    const Times scroll = boardScroll(rig);

    report.note("B: one full-frame blit of a cached raster", blit, "ms");
    report.note("V: one uncached vector paint of the heaviest level", level.vectorPaint, "ms");
    // If a blit takes 0.5 ms, a target of 5 B allows a median of 2.5 ms.
    report.atMost("Level frame with a fade, two markers and the bar, median",
                  percentile(level.busyFrames, 50) / blit, 5, "B");
    report.atMost("Gate frame, 95th percentile", percentile(level.gateFrames, 95) / blit, 20, "B");
    report.atMost("Gallery slide frame, 95th percentile", percentile(slides, 95) / blit, 20, "B");
    report.atMost("Scrolling board of 50 rows, 95th percentile", percentile(scroll, 95) / blit, 20, "B");
    report.atMost("Gate, the worst turn of every gate", worst.gate / level.vectorPaint, 0.1, "V");
    report.atMost("Gallery slide, the worst turn", worst.slide / level.vectorPaint, 0.1, "V");
    report.atMost("The turn that builds and first paints a level, worst",
                  worst.levelStart / level.vectorPaint, 0.1, "V");
    report.atMost("Frames that the idle main menu paints in 10 s", static_cast<double>(timesOf(idle).size()),
                  0, "frames");
}

}  // namespace bench
