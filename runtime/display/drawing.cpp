#include "runtime/display/drawing.h"

#include "runtime/platform/host.h"

namespace rt {
namespace {

std::uint64_t lastId = 0;

struct Extent {
    Rect bounds;
    Rect ink;
};

Extent measure(const Drawing::Figure& figure) {
    const Rect bounds = figure.path.bounds();
    if (!figure.stroke) return {bounds, bounds};
    const double width = figure.stroke->width;
    return {bounds.inflated(width / 2),
            bounds.inflated(figure.stroke->join == Stroke::Join::Miter ? 2 * width : width)};
}

Extent measure(const Drawing::Lettering& lettering) {
    const double size = lettering.font.size;
    const Rect bounds{lettering.origin.x, lettering.origin.y - 0.9 * size,
                      host().graphics().measureText(lettering.text, lettering.font), 1.15 * size};
    return {bounds, bounds.inflated(0.3 * size + (lettering.outline ? lettering.outline->width : 0))};
}

Extent measure(const Drawing::Picture& picture) {
    const Rect bounds{0, 0, 1.0 * picture.pixels->width(), 1.0 * picture.pixels->height()};
    return {bounds, bounds};
}

Extent measure(const Drawing::Group& group) {
    Extent extent{group.content->bounds(), group.opacity > 0 ? group.content->inkBounds() : Rect{}};
    if (!group.clip) return extent;
    const Rect window = group.clip->bounds();
    return {extent.bounds.intersected(window), extent.ink.intersected(window)};
}

bool covers(const Drawing::Element& element, Point point) {
    if (const auto* figure = std::get_if<Drawing::Figure>(&element.content)) {
        return (figure->fill && figure->path.contains(point, figure->rule)) ||
               (figure->stroke && figure->path.passesWithin(point, figure->stroke->width / 2));
    }
    if (const auto* group = std::get_if<Drawing::Group>(&element.content)) {
        return (!group->clip || group->clip->contains(point)) && group->content->contains(point);
    }
    return true;
}

void draw(Canvas& canvas, const Drawing::Figure& figure, const Matrix&) {
    if (figure.fill) canvas.fill(figure.path, *figure.fill, figure.rule);
    if (figure.stroke) canvas.stroke(figure.path, *figure.stroke);
}

void draw(Canvas& canvas, const Drawing::Lettering& line, const Matrix&) {
    if (line.outline)
        canvas.strokeText(line.text, line.font, line.origin, line.outline->color, line.outline->width);
    canvas.fillText(line.text, line.font, line.origin, line.color);
}

void draw(Canvas& canvas, const Drawing::Picture& picture, const Matrix&) {
    canvas.drawCanvas(*picture.pixels, 1);
}

/// Fades the content as one, so that its shapes do not show through each other.
void drawFaded(Canvas& canvas, const Drawing& content, const Matrix& matrix, double opacity) {
    const Rect whole{0, 0, 1.0 * canvas.width(), 1.0 * canvas.height()};
    const Rect area = matrix.map(content.inkBounds()).roundedOut().intersected(whole);
    if (area.empty()) return;
    const auto layer =
        host().graphics().createCanvas(static_cast<int>(area.width), static_cast<int>(area.height));
    content.paint(*layer, Matrix::translation(-area.x, -area.y) * matrix);
    canvas.setTransform(Matrix::translation(area.x, area.y));
    canvas.drawCanvas(*layer, opacity);
}

/// Only for a faded group: a plain one is painted element by element, so that it can stop halfway.
void draw(Canvas& canvas, const Drawing::Group& group, const Matrix& matrix) {
    if (group.opacity <= 0) return;
    canvas.save();
    if (group.clip) canvas.clip(*group.clip);
    drawFaded(canvas, *group.content, matrix, group.opacity);
    canvas.restore();
}

}  // namespace

Drawing::Drawing(std::vector<Element> elements) : id_(++lastId), elements_(std::move(elements)) {
    for (const auto& element : elements_) {
        const Extent extent =
            std::visit([](const auto& content) { return measure(content); }, element.content);
        elementBounds_.push_back(element.matrix.map(extent.bounds));
        bounds_ = bounds_.united(elementBounds_.back());
        inkBounds_ = inkBounds_.united(element.matrix.map(extent.ink));
    }
}

bool Drawing::contains(Point point) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Element& element = elements_[i];
        if (elementBounds_[i].contains(point) && covers(element, element.matrix.inverted().map(point)))
            return true;
    }
    return false;
}

void Drawing::paint(Canvas& canvas, const Matrix& matrix) const {
    Progress progress;
    paintPart(canvas, matrix, progress, [] { return false; });
}

bool Drawing::paintPart(Canvas& canvas, const Matrix& matrix, Progress& progress,
                        const std::function<bool()>& enough) const {
    return paintFrom(canvas, matrix, progress, 0, enough);
}

bool Drawing::paintFrom(Canvas& canvas, const Matrix& matrix, Progress& progress, std::size_t depth,
                        const std::function<bool()>& enough) const {
    if (progress.size() <= depth) progress.resize(depth + 1);
    while (progress[depth] < elements_.size()) {
        const Element& element = elements_[progress[depth]];
        const Matrix placed = matrix * element.matrix;
        if (placed.invertible()) {
            canvas.setTransform(placed);
            const auto* group = std::get_if<Group>(&element.content);
            if (group && group->opacity >= 1) {
                // The clip is set anew for each part, which leaves every pixel as one pass would.
                canvas.save();
                if (group->clip) canvas.clip(*group->clip);
                const bool done = group->content->paintFrom(canvas, placed, progress, depth + 1, enough);
                canvas.restore();
                if (!done) return false;
            } else {
                std::visit([&](const auto& content) { draw(canvas, content, placed); }, element.content);
            }
        }
        progress.resize(depth + 1);
        ++progress[depth];
        if (progress[depth] < elements_.size() && enough()) return false;
    }
    return true;
}

}  // namespace rt
