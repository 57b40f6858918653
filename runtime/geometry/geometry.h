#pragma once

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    static Rect between(Point a, Point b);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    /// Also true when a side is not a number.
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect inflated(double margin) const;
    Rect translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    /// The smallest rectangle of whole numbers around this one.
    Rect roundedOut() const;
};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    bool operator==(const Matrix&) const = default;
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    /// `inner` applies first.
    Matrix operator*(const Matrix& inner) const;
    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The box around the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// False when it flattens everything or holds a number that is not finite.
    bool invertible() const;
    /// The identity when there is no inverse.
    Matrix inverted() const;
    bool axisAligned() const { return b == 0 && c == 0; }
    /// With the offset on whole pixels.
    Matrix snapped() const;
    /// How much longer lines get, on average.
    double scale() const;
};

}  // namespace rt
