/*
 * Builds outlines as a list of verbs with a separate list of points, and answers questions about
 * them. Each walk reads the verbs in order and moves a pointer through the points by as many as
 * the verb takes, so the builders must append to both lists together. Hit tests share one walk
 * that turns curves into short straight segments. The bounds are found from the curves themselves,
 * at their ends and turning points.
 */
#include "runtime/geometry/path.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// How far along the tangents a quarter circle's control points lie.
constexpr double KAPPA = 0.5522847498;
// More segments make hit tests on curves closer but slower; `bounds()` does not depend on this.
constexpr int SEGMENTS_PER_CURVE = 16;

// `rest` must point to three points: the two controls and the end. At t = 1 the other weights are
// zero, so the last segment of a curve lands on its end.
Point onCubic(Point start, const Point* rest, double t) {
    const double s = 1 - t;
    return start * (s * s * s) + rest[0] * (3 * s * s * t) + rest[1] * (3 * s * t * t) +
           rest[2] * (t * t * t);
}

/// Walks the path as straight segments. A fill closes the subpaths that were left open.
template <class Visit>
void forEachSegment(const Path& path, bool asFill, Visit visit) {
    Point start;
    Point current;
    const auto lineTo = [&](Point end) {
        visit(current, end);
        current = end;
    };
    const Point* next = path.points().data();
    for (const auto verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::Move:
                // Without this closing segment an open subpath would let the crossing count in
                // `contains` leak out through the gap. After a Close the pen is already at
                // `start`, so nothing is added twice.
                if (asFill && current != start) lineTo(start);
                start = current = *next++;
                break;
            case Path::Verb::Line: lineTo(*next++); break;
            case Path::Verb::Cubic: {
                const Point from = current;
                for (int i = 1; i <= SEGMENTS_PER_CURVE; ++i) {
                    lineTo(onCubic(from, next, static_cast<double>(i) / SEGMENTS_PER_CURVE));
                }
                next += 3;
                break;
            }
            case Path::Verb::Close: lineTo(start); break;
        }
    }
    if (asFill && current != start) lineTo(start);
}

/// Calls `visit` with each t in (0, 1) at which one coordinate of a cubic turns back: at most two.
template <class Visit>
void forEachTurn(double p0, double p1, double p2, double p3, Visit visit) {
    const double a = p1 - p0;
    const double b = p2 - p1;
    const double c = p3 - p2;
    // The derivative over 3 is (a - 2b + c) t² + 2 (b - a) t + a.
    const double square = a - 2 * b + c;
    const double linear = 2 * (b - a);
    const auto inside = [&](double t) {
        if (t > 0 && t < 1) visit(t);
    };
    // With almost no t² term the quadratic formula would divide by nearly zero, so the linear
    // equation is solved instead. The values 0, 2, 2, 0 give square 0 and linear -4, hence one
    // turn at t = 0.5. The tolerance grows with the coordinates' differences.
    if (std::abs(square) <= 1e-9 * (std::abs(a) + std::abs(b) + std::abs(c))) {
        if (linear != 0) inside(-a / linear);
        return;
    }
    const double discriminant = linear * linear - 4 * square * a;
    if (discriminant < 0) return;
    const double root = std::sqrt(discriminant);
    inside((-linear + root) / (2 * square));
    inside((-linear - root) / (2 * square));
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    // This is the squared length, which is what the projection below must be divided by to give a
    // fraction of the segment. Clamping that fraction makes points beyond an end measure to the
    // end itself, and a segment of no length counts as a point.
    const double length = along.x * along.x + along.y * along.y;
    const double t =
        length > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / length, 0.0, 1.0) : 0;
    const Point gap = offset - along * t;
    return std::hypot(gap.x, gap.y);
}

}  // namespace

Path Path::rectangle(const Rect& rect) {
    Path path;
    path.moveTo({rect.x, rect.y});
    path.lineTo({rect.right(), rect.y});
    path.lineTo({rect.right(), rect.bottom()});
    path.lineTo({rect.x, rect.bottom()});
    path.close();
    return path;
}

Path Path::roundedRectangle(const Rect& rect, double radiusX, double radiusY) {
    if (rect.empty()) return {};
    // Each radius stops at half its side, so opposite corners meet but never overlap: a radius of
    // 20 on a width of 30 becomes 15. A radius that is zero, negative or NaN in either direction
    // gives square corners.
    const double rx = std::min(radiusX, rect.width / 2);
    const double ry = std::min(radiusY, rect.height / 2);
    if (!(rx > 0 && ry > 0)) return rectangle(rect);

    Path path;
    // `before` and `after` lead from the corner to where its curve starts and ends. Each control
    // point lies KAPPA of the way from there towards the corner, so with a radius of 10 it stays
    // about 4.48 short of it.
    const auto turn = [&](Point corner, Point before, Point after) {
        path.lineTo(corner + before);
        path.cubicTo(corner + before * (1 - KAPPA), corner + after * (1 - KAPPA), corner + after);
    };
    path.moveTo({rect.x + rx, rect.y});
    turn({rect.right(), rect.y}, {-rx, 0}, {0, ry});
    turn({rect.right(), rect.bottom()}, {0, -ry}, {-rx, 0});
    turn({rect.x, rect.bottom()}, {rx, 0}, {0, -ry});
    turn({rect.x, rect.y}, {0, ry}, {rx, 0});
    path.close();
    return path;
}

Path Path::ellipse(Point center, double radiusX, double radiusY) {
    Path path;
    // The first end is repeated as the fifth, so that the last quarter can read `ends[i + 1]`
    // without wrapping round.
    const Point ends[] = {{radiusX, 0}, {0, radiusY}, {-radiusX, 0}, {0, -radiusY}, {radiusX, 0}};
    path.moveTo(center + ends[0]);
    for (int i = 0; i < 4; ++i) {
        path.cubicTo(center + ends[i] + ends[i + 1] * KAPPA, center + ends[i + 1] + ends[i] * KAPPA,
                     center + ends[i + 1]);
    }
    path.close();
    return path;
}

void Path::moveTo(Point point) {
    verbs_.push_back(Verb::Move);
    points_.push_back(point);
}

void Path::lineTo(Point point) {
    verbs_.push_back(Verb::Line);
    points_.push_back(point);
}

void Path::cubicTo(Point first, Point second, Point end) {
    verbs_.push_back(Verb::Cubic);
    points_.insert(points_.end(), {first, second, end});
}

void Path::close() {
    verbs_.push_back(Verb::Close);
}

void Path::append(const Path& other, const Matrix& matrix) {
    // Verbs hold no coordinates and are copied as they are. Mapping the control points is enough
    // for curves, since an affine map of them maps the whole curve.
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    for (const Point point : other.points_) points_.push_back(matrix.map(point));
}

Rect Path::bounds() const {
    // The box starts at the first point drawn, not the first point named: that may only move the pen.
    std::optional<Point> low;
    Point high;
    const auto include = [&](Point point) {
        if (!low) low = high = point;
        low = Point{std::min(low->x, point.x), std::min(low->y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    // A curve passes its ends, and between them it reaches furthest where it turns back.
    Point start;
    Point current;
    const Point* next = points_.data();
    for (const auto verb : verbs_) {
        switch (verb) {
            case Verb::Move: start = current = *next++; break;
            case Verb::Line:
                include(current);
                include(current = *next++);
                break;
            case Verb::Cubic: {
                // A turn in x is added as a whole point. It lies on the curve, so its y cannot
                // stretch the box too far.
                const auto turn = [&, from = current](double t) { include(onCubic(from, next, t)); };
                forEachTurn(current.x, next[0].x, next[1].x, next[2].x, turn);
                forEachTurn(current.y, next[0].y, next[1].y, next[2].y, turn);
                include(current);
                include(current = next[2]);
                next += 3;
                break;
            }
            case Verb::Close:
                include(current);
                include(current = start);
                break;
        }
    }
    return low ? Rect::between(*low, high) : Rect{};
}

std::optional<Rect> Path::asRectangle() const {
    // Three lines take three of the four points, which leaves one point for the other two verbs,
    // as with a Move and a Close.
    const bool fourSided = verbs_.size() == 5 && points_.size() == 4 && verbs_[1] == Verb::Line &&
                           verbs_[2] == Verb::Line && verbs_[3] == Verb::Line;
    if (!fourSided) return std::nullopt;
    const auto& p = points_;
    // The corners must follow the order of `rectangle()`, a horizontal side first, and match
    // exactly; the slightest tilt gives no rectangle.
    if (p[0].y != p[1].y || p[1].x != p[2].x || p[2].y != p[3].y || p[3].x != p[0].x) return std::nullopt;
    return Rect::between(p[0], p[2]);
}

bool Path::contains(Point point, FillRule rule) const {
    int winding = 0;
    forEachSegment(*this, true, [&](Point from, Point to) {
        // Only segments that cross the point's height count, and an end exactly at that height
        // belongs to one side. So a corner shared by two segments is not counted twice, and
        // horizontal segments are skipped before the division below.
        if ((from.y <= point.y) == (to.y <= point.y)) return;
        const double crossing = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
    });
    // Inside two nested squares drawn the same way round, winding is 2: filled under NonZero, a
    // hole under EvenOdd. Each crossing changes it by one, so its parity is that of the number of
    // crossings.
    return rule == FillRule::NonZero ? winding != 0 : winding % 2 != 0;
}

bool Path::passesWithin(Point point, double distance) const {
    bool near = false;
    // Open subpaths stay open here, so the gap between their ends does not count as part of the
    // line.
    forEachSegment(*this, false, [&](Point from, Point to) {
        near = near || distanceToSegment(point, from, to) <= distance;
    });
    return near;
}

}  // namespace rt
