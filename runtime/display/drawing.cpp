#include "runtime/display/drawing.h"

#include <cmath>

#include "runtime/platform/host.h"

namespace rt {
namespace {

std::uint64_t lastId = 0;
/// Pixels that even a slow paint, such as a large radial gradient, covers in about half a millisecond.
constexpr double BAND_PIXELS = 1 << 15;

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

void draw(Canvas& canvas, const Drawing::Figure& figure) {
    if (figure.fill) canvas.fill(figure.path, *figure.fill, figure.rule);
    if (figure.stroke) canvas.stroke(figure.path, *figure.stroke);
}

void draw(Canvas& canvas, const Drawing::Lettering& line) {
    if (line.outline)
        canvas.strokeText(line.text, line.font, line.origin, line.outline->color, line.outline->width);
    canvas.fillText(line.text, line.font, line.origin, line.color);
}

void draw(Canvas& canvas, const Drawing::Picture& picture) {
    canvas.drawCanvas(*picture.pixels, 1);
}

/// Anything but a group, whose content is painted element by element.
void drawAlone(Canvas& canvas, const Drawing::Element& element) {
    std::visit(
        [&](const auto& content) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(content)>, Drawing::Group>)
                draw(canvas, content);
        },
        element.content);
}

Rect wholeOf(const Canvas& canvas) {
    return {0, 0, 1.0 * canvas.width(), 1.0 * canvas.height()};
}

/// Full-width rows of the canvas, so many that each covers about `BAND_PIXELS` of `ink`. The first and the
/// last reach to the canvas's edges, so that nothing is lost where the ink is only guessed.
std::vector<Rect> bandsOver(const Canvas& canvas, const Rect& ink) {
    const Rect whole = wholeOf(canvas);
    const Rect covered = ink.roundedOut().intersected(whole);
    const auto count = static_cast<int>(std::ceil(covered.width * covered.height / BAND_PIXELS));
    if (count <= 1) return {whole};
    std::vector<Rect> bands;
    double top = 0;
    for (int band = 1; band <= count; ++band) {
        const double bottom =
            band == count ? whole.height : covered.y + std::floor(covered.height * band / count);
        bands.push_back({0, top, whole.width, bottom - top});
        top = bottom;
    }
    return bands;
}

}  // namespace

Drawing::Drawing(std::vector<Element> elements) : id_(++lastId), elements_(std::move(elements)) {
    for (const auto& element : elements_) {
        const Extent extent =
            std::visit([](const auto& content) { return measure(content); }, element.content);
        elementBounds_.push_back(element.matrix.map(extent.bounds));
        elementInk_.push_back(element.matrix.map(extent.ink));
        bounds_ = bounds_.united(elementBounds_.back());
        inkBounds_ = inkBounds_.united(elementInk_.back());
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
    paintPart(canvas, matrix, progress, {});
}

bool Drawing::paintPart(Canvas& canvas, const Matrix& matrix, Progress& progress,
                        const std::function<bool()>& enough) const {
    return paintFrom(canvas, matrix, progress, 0, enough);
}

bool Drawing::paintFrom(Canvas& canvas, const Matrix& matrix, Progress& progress, std::size_t depth,
                        const std::function<bool()>& enough) const {
    if (progress.size() <= depth) progress.resize(depth + 1);
    while (progress[depth].element < elements_.size()) {
        if (!paintElement(canvas, matrix, progress, depth, enough)) return false;
        progress.resize(depth + 1);
        progress[depth] = {progress[depth].element + 1};
        if (progress[depth].element < elements_.size() && enough && enough()) return false;
    }
    return true;
}

bool Drawing::paintElement(Canvas& canvas, const Matrix& matrix, Progress& progress, std::size_t depth,
                           const std::function<bool()>& enough) const {
    const std::size_t index = progress[depth].element;
    const Element& element = elements_[index];
    const Matrix placed = matrix * element.matrix;
    if (!placed.invertible()) return true;
    if (const auto* group = std::get_if<Group>(&element.content)) {
        if (group->opacity < 1) return paintFaded(canvas, *group, placed, progress, depth, enough);
        // The clip is set anew for each part, which leaves every pixel as one pass would.
        canvas.save();
        canvas.setTransform(placed);
        if (group->clip) canvas.clip(*group->clip);
        const bool done = group->content->paintFrom(canvas, placed, progress, depth + 1, enough);
        canvas.restore();
        return done;
    }
    // A single shape can take longer than a whole slice, so one that covers many pixels is painted a band of
    // rows at a time. So it is in one go too: a rasteriser may place a gradient's shades by the area that it
    // paints, and both ways must leave the same pixels.
    const std::vector<Rect> bands = bandsOver(canvas, matrix.map(elementInk_[index]));
    if (bands.size() <= 1) {
        canvas.setTransform(placed);
        drawAlone(canvas, element);
        return true;
    }
    for (int& done = progress[depth].bands; done < static_cast<int>(bands.size());) {
        canvas.save();
        canvas.setTransform({});
        canvas.clip(Path::rectangle(bands[done]));
        canvas.setTransform(placed);
        drawAlone(canvas, element);
        canvas.restore();
        if (++done < static_cast<int>(bands.size()) && enough && enough()) return false;
    }
    return true;
}

/// The content is painted on a layer, which is faded as one so that its shapes do not show through each
/// other.
bool Drawing::paintFaded(Canvas& canvas, const Group& group, const Matrix& placed, Progress& progress,
                         std::size_t depth, const std::function<bool()>& enough) const {
    if (group.opacity <= 0) return true;
    const Rect area = placed.map(group.content->inkBounds()).roundedOut().intersected(wholeOf(canvas));
    if (area.empty()) return true;
    if (!progress[depth].layer) {
        progress[depth].layer =
            host().graphics().createCanvas(static_cast<int>(area.width), static_cast<int>(area.height));
    }
    // The content's own steps lengthen `progress`, which may move this one.
    const auto layer = progress[depth].layer;
    if (!group.content->paintFrom(*layer, Matrix::translation(-area.x, -area.y) * placed, progress, depth + 1,
                                  enough))
        return false;
    canvas.save();
    canvas.setTransform(placed);
    if (group.clip) canvas.clip(*group.clip);
    canvas.setTransform(Matrix::translation(area.x, area.y));
    canvas.drawCanvas(*layer, group.opacity);
    canvas.restore();
    return true;
}

}  // namespace rt
