/*
 * Turns the text of SVG path data into a `Path` of moves, lines, cubic curves and closes.
 * `PathReader` takes one command per turn of its loop: `run` reads the operands, appends to the
 * path and returns the point that becomes current for the next command. Quadratic curves and arcs
 * are converted to cubics on the way. The previous command and the last control point decide how
 * bare numbers and smooth curves are read, so a reader serves for one text.
 */
#include <cctype>
#include <cmath>
#include <numbers>

#include "runtime/data/error.h"
#include "runtime/svg/syntax.h"

namespace rt::svg {
namespace {

constexpr double PI = std::numbers::pi;

struct Arc {
    Point radii;
    double rotation = 0;
    bool large = false;
    bool clockwise = false;
};

/// Works on the unit circle that the arc's ellipse maps to, a quarter turn or less to a curve.
void addArc(Path& path, Point from, Point to, const Arc& arc) {
    Matrix ellipse =
        Matrix::rotation(arc.rotation) * Matrix::scaling(std::abs(arc.radii.x), std::abs(arc.radii.y));
    // A zero radius flattens the ellipse and leaves no inverse, so the arc becomes a straight
    // line.
    if (!ellipse.invertible()) return path.lineTo(to);
    Point half = ellipse.inverted().map((to - from) * 0.5);
    double reach = std::hypot(half.x, half.y);
    if (reach < 1e-9) return;
    // Radii too short to span both ends grow until the chord is a diameter: radii of 5 over a
    // chord of 20 give a reach of 2, so both become 10.
    if (reach > 1) {
        ellipse = ellipse * Matrix::scaling(reach, reach);
        half = half * (1 / reach);
        reach = 1;
    }
    // `half` is `reach` long, so the division puts the center one radius from both ends: for a
    // reach of 0.6 it lies 0.8 from the chord's middle. The sign picks the side.
    const double side = (arc.large == arc.clockwise ? -1 : 1) * std::sqrt(1 - reach * reach) / reach;
    const Point center{-half.y * side, half.x * side};
    const Point middle = (from + to) * 0.5;
    ellipse = Matrix::translation(middle.x, middle.y) * ellipse * Matrix::translation(center.x, center.y);

    double angle = std::atan2(-half.y - center.y, -half.x - center.x);
    const double small = 2 * std::asin(reach);
    const double sweep = (arc.clockwise ? 1 : -1) * (arc.large ? 2 * PI - small : small);
    const int curves = static_cast<int>(std::ceil(std::abs(sweep) / (PI / 2)));
    const double step = sweep / curves;
    // About 0.5523 for a quarter turn. It takes the sign of `step`, which turns the handles round
    // for a counterclockwise arc.
    const double handle = 4 * std::tan(step / 4) / 3;
    for (int i = 1; i <= curves; ++i, angle += step) {
        const Point start{std::cos(angle), std::sin(angle)};
        const Point end{std::cos(angle + step), std::sin(angle + step)};
        // The last curve ends at `to` itself, so that rounding leaves no gap before the next
        // segment.
        path.cubicTo(ellipse.map(start + Point{-start.y, start.x} * handle),
                     ellipse.map(end - Point{-end.y, end.x} * handle), i == curves ? to : ellipse.map(end));
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view text) : scanner_(text) {}

    Path read() {
        char command = 0;
        while (!scanner_.atEnd()) {
            if (!scanner_.atNumber()) {
                command = scanner_.character();
            } else if (previous_ == 'm') {
                // Further pairs after a move are lines: `M0 0 5 5` reads as `M0 0 L5 5`, and keeps
                // the case.
                command = command == 'm' ? 'l' : 'L';
            } else if (previous_ == 'z') {
                // `z` reads no operands, so repeating it would never get past the number.
                throw Error("numbers follow the end of a subpath");
            }
            const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(command)));
            if (previous_ == 0 && kind != 'm') throw Error("path data must begin with a move");
            // Drawing on after a close starts a new subpath where the closed one began.
            if (previous_ == 'z' && kind != 'm') path_.moveTo(current_);
            base_ = kind == command ? current_ : Point{};
            current_ = run(kind);
            previous_ = kind;
        }
        return std::move(path_);
    }

private:
    Point point() { return base_ + scanner_.point(); }

    bool flag() {
        // Read as a character and not as a number, so that `01` gives two flags.
        const char digit = scanner_.character();
        if (digit != '0' && digit != '1') throw Error("an arc's flags must be 0 or 1");
        return digit == '1';
    }

    /// The last control point, reflected, when the last command was one of `kinds`.
    Point smoothControl(std::string_view kinds) const {
        // With the current point at (10, 0) and the control at (8, 3), this gives (12, -3).
        return kinds.find(previous_) == std::string_view::npos ? current_ : current_ * 2 - control_;
    }

    Point line(Point end) {
        path_.lineTo(end);
        return end;
    }

    Point cubic(Point first) {
        control_ = point();
        const Point end = point();
        path_.cubicTo(first, control_, end);
        return end;
    }

    Point quadratic(Point control) {
        // Keeps the quadratic's own control point, since `t` reflects that one and not the cubic
        // handles derived below.
        control_ = control;
        const Point end = point();
        path_.cubicTo(current_ + (control - current_) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
        return end;
    }

    /// Gives the new current point.
    Point run(char kind) {
        switch (kind) {
            case 'm': path_.moveTo(start_ = point()); return start_;
            case 'z': path_.close(); return start_;
            case 'l': return line(point());
            case 'h': return line({base_.x + scanner_.number(), current_.y});
            case 'v': return line({current_.x, base_.y + scanner_.number()});
            case 'c': return cubic(point());
            case 's': return cubic(smoothControl("cs"));
            case 'q': return quadratic(point());
            case 't': return quadratic(smoothControl("qt"));
            case 'a': {
                // Braces fix the order of evaluation, so the operands are read as they are
                // written. The radii are lengths and so do not count from `base_`.
                const Arc arc{scanner_.point(), scanner_.number(), flag(), flag()};
                const Point end = point();
                addArc(path_, current_, end, arc);
                return end;
            }
            default: throw Error(std::string("'") + kind + "' is not a path command");
        }
    }

    Scanner scanner_;
    Path path_;
    Point start_;
    Point current_;
    Point control_;
    /// What coordinates count from.
    Point base_;
    char previous_ = 0;
};

}  // namespace

Path readPathData(std::string_view text) {
    return PathReader(text).read();
}

}  // namespace rt::svg
