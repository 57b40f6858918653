#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/platform/canvas.h"

namespace rt {

/// A picture that never changes, so that it can be shared and its rasters kept.
class Drawing {
public:
    struct Figure {
        Path path;
        std::optional<Paint> fill{};
        FillRule rule = FillRule::NonZero;
        std::optional<Stroke> stroke{};
    };
    struct Lettering {
        std::string text;
        Font font;
        /// Where the baseline starts.
        Point origin;
        Color color;
        /// Drawn behind the letters.
        std::optional<Stroke> outline{};
    };
    struct Picture {
        std::shared_ptr<const Canvas> pixels;
    };
    struct Group {
        std::shared_ptr<const Drawing> content;
        double opacity = 1;
        std::shared_ptr<const Path> clip{};
    };
    struct Element {
        std::variant<Figure, Lettering, Picture, Group> content;
        Matrix matrix{};
    };

    explicit Drawing(std::vector<Element> elements);

    /// Never used again for another drawing, unlike an address.
    std::uint64_t id() const { return id_; }
    const std::vector<Element>& elements() const { return elements_; }
    const Rect& bounds() const { return bounds_; }
    /// The bounds with room for mitres and overhanging letters; empty when nothing would be seen.
    const Rect& inkBounds() const { return inkBounds_; }
    bool contains(Point point) const;
    /// Changes the canvas's transform.
    void paint(Canvas& canvas, const Matrix& matrix) const;

    /// How far a painting in parts has come, at each depth of nested groups.
    struct Step {
        /// The next element.
        std::size_t element = 0;
        /// Of an element that covers many pixels, how many of its bands of rows are painted.
        int bands = 0;
        /// Of a faded group, what its content is painted on until it is all there.
        std::shared_ptr<Canvas> layer{};
    };
    using Progress = std::vector<Step>;
    /// Paints on from `progress`, and stops once `enough` holds after an element or a band of one: true when
    /// it is done. The parts together leave the same pixels as `paint`. An empty `enough` never stops.
    bool paintPart(Canvas& canvas, const Matrix& matrix, Progress& progress,
                   const std::function<bool()>& enough) const;

private:
    bool paintFrom(Canvas& canvas, const Matrix& matrix, Progress& progress, std::size_t depth,
                   const std::function<bool()>& enough) const;
    bool paintElement(Canvas& canvas, const Matrix& matrix, Progress& progress, std::size_t depth,
                      const std::function<bool()>& enough) const;
    bool paintFaded(Canvas& canvas, const Group& group, const Matrix& placed, Progress& progress,
                    std::size_t depth, const std::function<bool()>& enough) const;

    std::uint64_t id_;
    std::vector<Element> elements_;
    std::vector<Rect> elementBounds_;
    std::vector<Rect> elementInk_;
    Rect bounds_;
    Rect inkBounds_;
};

}  // namespace rt
