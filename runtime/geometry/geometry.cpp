/*
 * Works out rectangles and affine matrices as plain values: each function returns a new one and
 * changes nothing it was given. Rectangles are built from edges and corners, and `empty()` decides
 * the special cases, so a rectangle without area neither stretches a union nor comes out of an
 * intersection with a negative side. Matrix products, inverses and mapped boxes all follow the
 * formula given beside `Matrix`.
 */
#include "runtime/geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Rect Rect::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

bool Rect::contains(Point point) const {
    // The right and bottom edges lie outside, so adjoining rectangles never share a point: {0, 0,
    // 10, 10} holds x = 0 but not x = 10.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative side here, which the next step turns into the zero
    // rectangle.
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    if (empty()) return {};
    return between({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())});
}

Matrix Matrix::rotation(double degrees) {
    double sin = std::sin(degrees * std::numbers::pi / 180);
    double cos = std::cos(degrees * std::numbers::pi / 180);
    // Quarter turns must be exact, or upright things would be drawn the slow way.
    if (std::fmod(degrees, 90) == 0) {
        sin = std::round(sin);
        cos = std::round(cos);
    }
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner offset is a point to the outer matrix, so it is turned, scaled and then moved by
    // the outer offset.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative parts of the two mapped sides pull the corner back. A 10 by 4 rectangle turned by
    // 90 degrees has across (0, 10) and down (-4, 0), so the box starts 4 to the left and measures
    // 4 by 10.
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::invertible() const {
    const double determinant = a * d - b * c;
    // An infinity or NaN in any of the six numbers carries through to this sum, so one test covers
    // them all.
    return std::isfinite(determinant + tx + ty) && std::abs(determinant) > 1e-12;
}

Matrix Matrix::inverted() const {
    if (!invertible()) return {};
    const double det = a * d - b * c;
    // The new offset undoes the old one in the inverse's own scale: x' = 2x + 6 in both
    // directions' scale of 2 has det 4 and gives tx = -12 / 4 = -3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::scale() const {
    return std::sqrt(std::abs(a * d - b * c));
}

Matrix Matrix::snapped() const {
    return {a, b, c, d, std::round(tx), std::round(ty)};
}

}  // namespace rt
