/*
 * Walks a tree of display objects and turns it into a flat list of rasters at whole-pixel
 * positions, bottom first. A Placement carries matrix, alpha, clip and tint down the tree. An
 * object with filters, or with a clip that is not an upright rectangle, becomes an Effect, whose
 * content a second Flattener lays out into a list of its own. Keys are built from what shapes a
 * raster and not from where it lies, so it can be found again after a move.
 */
#include <cmath>
#include <cstring>

#include "runtime/display/bitmap.h"
#include "runtime/display/drawing.h"
#include "runtime/display/sprite.h"
#include "runtime/render/display_list.h"
#include "runtime/render/pixel_filters.h"
#include "runtime/render/shown_frame.h"

namespace rt {
namespace {

/// Less than this would not change a byte of any pixel.
constexpr double FAINTEST = 0.5 / 255;

class Key {
public:
    std::uint64_t value() const { return value_; }

    void add(std::uint64_t number) {
        // Each of these steps can be undone, the factor being odd, so two different numbers added
        // to the same value never give the same result.
        value_ = (value_ ^ number) * 0x9E3779B97F4A7C15;
        value_ ^= value_ >> 29;
    }
    void add(std::initializer_list<double> numbers) {
        // Adding zero turns -0 into 0.
        for (const double number : numbers) add(bitsOf(number + 0.0));
    }
    void add(const Rect& rect) { add({rect.x, rect.y, rect.width, rect.height}); }
    void add(const ColorMatrixFilter& filter) {
        for (const double number : filter.matrix) add(bitsOf(number));
    }
    void add(const GlowFilter& glow) {
        add({1.0 * glow.color.rgb, glow.color.alpha, glow.blurX, glow.blurY, glow.strength,
             1.0 * glow.quality});
    }

private:
    static std::uint64_t bitsOf(double number) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        return bits;
    }

    std::uint64_t value_ = 0x243F6A8885A308D3;
};

Key keyOf(const Effect& effect) {
    Key key;
    for (const auto& item : effect.items) {
        key.add(item.key);
        key.add(item.extent);
        key.add(item.visible);
        key.add({item.alpha, 1.0 * item.tint.rgb, item.tint.alpha});
    }
    for (const auto& clip : effect.clips) {
        for (const Point point : clip.points()) key.add({point.x, point.y});
    }
    for (const auto& filter : effect.filters) std::visit([&](const auto& kind) { key.add(kind); }, filter);
    key.add({effect.filterScale, effect.brightness});
    return key;
}

Matrix withoutOffset(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
}

/// Where an object is drawn, and how much of it may show.
struct Placement {
    Matrix matrix;
    double alpha = 1;
    Rect clip;
    /// Clips that are not upright rectangles, relative to the matrix's origin.
    std::vector<Path> paths{};
    Color tint = NO_TINT;

    Point origin() const { return {matrix.tx, matrix.ty}; }

    void cut(const Path& path, const Matrix& toPixels) {
        const auto rect = path.asRectangle();
        if (rect && toPixels.axisAligned()) {
            // Edges go to the nearest pixel, so clips that share an edge still meet: one from 10.4
            // to 20.6 becomes 10 to 21, and its neighbour starts at 21.
            const Rect exact = toPixels.map(*rect);
            clip = clip.intersected(Rect::between({std::round(exact.x), std::round(exact.y)},
                                                  {std::round(exact.right()), std::round(exact.bottom())}));
        } else {
            paths.emplace_back().append(path, Matrix::translation(-matrix.tx, -matrix.ty) * toPixels);
        }
    }
};

class Flattener {
public:
    Flattener(const Rect& area, double scale) : area_(area), scale_(scale) {}

    void addObject(DisplayList& list, const DisplayObject& object, Placement place) const {
        place.alpha *= object.alpha();
        // Alpha multiplies down the tree, so two nested objects at 0.04 give 0.0016, under the
        // limit of about 0.00196, and the inner one is left out with all it holds.
        if (place.alpha < FAINTEST || !place.matrix.invertible()) return;
        if (object.mask()) place.cut(*object.mask(), place.matrix);
        if (place.clip.empty()) return;
        if (object.filters().empty() && place.paths.empty()) {
            // A brightness alone is a tint of each raster, as it is drawn.
            if (std::abs(object.brightness()) >= FAINTEST)
                place.tint = tintThrough(tintOfBrightness(object.brightness()), place.tint);
            addContent(list, object, place);
        } else {
            addEffect(list, object, std::move(place));
        }
    }

private:
    void addContent(DisplayList& list, const DisplayObject& object, const Placement& place) const {
        if (const auto* frame = dynamic_cast<const ShownFrame*>(&object))
            return addFrame(list, *frame, place);
        if (auto drawing = object.drawing()) {
            // The key leaves the offset out, so a slide from (10, 20) to (11, 20) finds the same
            // raster, unless addItem has to cut it.
            const Matrix linear = withoutOffset(place.matrix);
            Key key;
            key.add(drawing->id());
            key.add({linear.a, linear.b, linear.c, linear.d});
            const Rect bounds = linear.map(drawing->inkBounds()).roundedOut();
            addItem(list, {.drawing = std::move(drawing), .matrix = linear}, key, bounds, place);
        }
        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        if (!sprite) return;
        for (const auto& child : sprite->children()) {
            // Only children are tested: a root that is not visible is laid out all the same.
            if (!child->visible()) continue;
            // Every object's origin lands on a whole pixel, so that its raster is copied, not resampled, and
            // so that the parts of a moving object move as one; `DisplayObject::pixelMatrix` says where.
            Placement inner{
                (place.matrix * child->matrix()).snapped(), place.alpha, place.clip, {}, place.tint};
            // The window is given in the parent's coordinates, hence the parent's matrix and not
            // the child's.
            if (child->window()) inner.cut(Path::rectangle(*child->window()), place.matrix);
            addObject(list, *child, std::move(inner));
        }
    }

    // Paths, filters and brightness go into the effect, while alpha, tint and the rectangular clip
    // stay with the placement, and addItem applies them to the finished whole.
    void addEffect(DisplayList& list, const DisplayObject& object, Placement place) const {
        auto effect = std::make_shared<Effect>(
            Effect{{}, std::move(place.paths), object.filters(), scale_, object.brightness()});
        // Laid out about its own origin and uncut, so that the same raster serves wherever it slides.
        constexpr double FAR = 1e6;
        // Alpha is 1 and the tint plain in here, as the outer ones would otherwise count twice.
        // The area moves along, so that addItem still knows which part the screen could show.
        Flattener(area_.translated(Point{} - place.origin()), scale_)
            .addContent(effect->items, object, {withoutOffset(place.matrix), 1, Rect{}.inflated(FAR)});

        Rect bounds;
        for (const auto& item : effect->items) bounds = bounds.united(item.visible);
        if (object.mask()) {
            bounds =
                bounds.intersected(withoutOffset(place.matrix).map(object.mask()->bounds()).roundedOut());
        }
        // Tested before the margin is added: an empty rectangle grown by a margin of 5 would be 10
        // wide and pass for content.
        if (bounds.empty()) return;
        const Key key = keyOf(*effect);
        addItem(list, {.effect = std::move(effect)}, key,
                bounds.inflated(filterMargin(object.filters(), scale_)), place);
    }

    void addFrame(DisplayList& list, const ShownFrame& frame, const Placement& place) const {
        const auto near = [](double value, double wanted) { return std::abs(value - wanted) < 1e-6; };
        const Matrix& matrix = place.matrix;
        // The items of a frame are rasters at whole pixels, which can be shifted but not scaled or
        // turned here; under any other matrix the frame adds nothing.
        if (!near(matrix.a, 1) || !near(matrix.b, 0) || !near(matrix.c, 0) || !near(matrix.d, 1)) return;
        for (DisplayItem item : frame.items()) {
            item.extent = item.extent.translated(place.origin());
            item.visible = item.visible.translated(place.origin()).intersected(place.clip);
            if (item.visible.empty()) continue;
            item.alpha *= place.alpha;
            item.tint = tintThrough(item.tint, place.tint);
            list.push_back(std::move(item));
        }
    }

    /// `bounds` is in whole pixels about the placement's origin.
    void addItem(DisplayList& list, DisplayItem item, Key key, Rect bounds, const Placement& place) const {
        // Of something far larger than the screen, only what the screen could show is worth a raster.
        if (bounds.width * bounds.height > 2 * area_.width * area_.height ||
            !BitmapData::fits(bounds.width, bounds.height)) {
            // With an area of 800 by 600 the limit is 960000 pixels: 1000 by 900 stays whole, 2000
            // by 1000 is cut. Cut bounds can change as the object moves, and the key changes with
            // them.
            bounds = bounds.intersected(area_.translated(Point{} - place.origin()));
        }
        item.extent = bounds.translated(place.origin());
        item.visible = item.extent.intersected(place.clip);
        if (item.visible.empty()) return;
        key.add(bounds);
        item.key = key.value();
        item.alpha = place.alpha;
        item.tint = place.tint;
        // Puts the corner of the bounds at the raster's own (0, 0): bounds that start at (-3, -2)
        // shift the content by (3, 2).
        item.matrix = Matrix::translation(-bounds.x, -bounds.y) * item.matrix;
        list.push_back(std::move(item));
    }

    Rect area_;
    double scale_;
};

}  // namespace

DisplayList flatten(const DisplayObject& root, const Matrix& matrix, const Rect& area,
                    std::optional<double> filterScale) {
    DisplayList list;
    Flattener(area, filterScale.value_or(matrix.scale())).addObject(list, root, {matrix.snapped(), 1, area});
    return list;
}

}  // namespace rt
