#include <gtest/gtest.h>

#include "runtime/geometry/path.h"

using namespace rt;

namespace {

Point onCurve(Point a, Point b, Point c, Point d, double t) {
    const double s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

/// The bounds of the curve found by walking it in fine steps.
Rect walked(Point a, Point b, Point c, Point d) {
    Point low = a;
    Point high = a;
    for (int step = 1; step <= 100'000; ++step) {
        const Point point = onCurve(a, b, c, d, step / 100'000.0);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::between(low, high);
}

}  // namespace

TEST(PathBounds, ReachTheFurthestPointsOfEachCurve) {
    struct Curve {
        Point a, b, c, d;
    };
    const Curve curves[] = {
        // Each turns back between the points that a walk in sixteen steps would visit.
        {{0, 0}, {10, 140}, {95, -60}, {100, 3}},
        {{50, 50}, {-80, 10}, {180, 20}, {60, 90}},
        // A straight line drawn as a curve, and one whose ends are its extremes.
        {{0, 0}, {10, 10}, {20, 20}, {30, 30}},
        {{0, 0}, {0, 10}, {10, 20}, {20, 20}},
        // Control points that make the derivative's square term vanish.
        {{0, 0}, {30, 60}, {60, 120}, {90, 0}},
    };
    for (const Curve& curve : curves) {
        Path path;
        path.moveTo(curve.a);
        path.cubicTo(curve.b, curve.c, curve.d);
        const Rect bounds = path.bounds();
        const Rect expected = walked(curve.a, curve.b, curve.c, curve.d);
        EXPECT_NEAR(bounds.x, expected.x, 1e-6);
        EXPECT_NEAR(bounds.y, expected.y, 1e-6);
        EXPECT_NEAR(bounds.right(), expected.right(), 1e-6);
        EXPECT_NEAR(bounds.bottom(), expected.bottom(), 1e-6);
    }
}

TEST(PathBounds, HoldWhatIsDrawnAndNotWhereThePenOnlyMoved) {
    Path lines;
    lines.moveTo({100, 100});
    lines.moveTo({5, 5});
    lines.moveTo({-40, 3});
    lines.lineTo({10, 20});
    lines.close();
    lines.moveTo({300, 300});
    EXPECT_EQ(lines.bounds(), (Rect{-40, 3, 50, 17}));

    Path dot;
    dot.moveTo({7, 8});
    dot.close();
    EXPECT_EQ(dot.bounds(), (Rect{7, 8, 0, 0}));

    Path moves;
    moves.moveTo({7, 8});
    moves.moveTo({70, 80});
    EXPECT_EQ(moves.bounds(), Rect{});
}
