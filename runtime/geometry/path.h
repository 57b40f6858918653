/*
 * Holds an outline as verbs and points that callers build step by step, from ready-made shapes or
 * from other paths, and can then measure or test for hits. `contains` asks about the filled area,
 * where open subpaths count as closed, and `passesWithin` about the line itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/geometry/geometry.h"

namespace rt {

enum class FillRule { NonZero, EvenOdd };

class Path {
public:
    /// Move and Line take one of `points()`, Cubic three, Close none.
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };

    static Path rectangle(const Rect& rect);
    static Path roundedRectangle(const Rect& rect, double radiusX, double radiusY);
    static Path ellipse(Point center, double radiusX, double radiusY);

    void moveTo(Point point);
    void lineTo(Point point);
    void cubicTo(Point first, Point second, Point end);
    void close();
    void append(const Path& other, const Matrix& matrix);

    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Point>& points() const { return points_; }
    Rect bounds() const;
    /// Set when the path is one upright rectangle.
    std::optional<Rect> asRectangle() const;
    bool contains(Point point, FillRule rule = FillRule::NonZero) const;
    bool passesWithin(Point point, double distance) const;

private:
    // The number of points must match what the verbs take, since readers advance through them
    // without checking.
    std::vector<Verb> verbs_;
    std::vector<Point> points_;
};

}  // namespace rt
