#pragma once

#include <functional>
#include <vector>

#include "runtime/display/filters.h"
#include "runtime/platform/canvas.h"

namespace rt {

/// How many whole pixels the filters reach beyond their object, at `scale` pixels to a unit.
double filterMargin(const std::vector<Filter>& filters, double scale);

/// Filters a canvas a band of rows at a time, so that a large one can be filtered in short steps. Every
/// step works on a copy of its pixels, which goes back to the canvas once all the filters are through.
class Filtering {
public:
    Filtering(const Canvas& canvas, const std::vector<Filter>& filters, double scale);
    Filtering(const Filtering&) = delete;
    Filtering& operator=(const Filtering&) = delete;

    /// Goes on from where it stopped, on the canvas it was made for, and stops once `enough` holds after a
    /// band; an empty `enough` does each pass in one go. True when it is done.
    bool proceed(Canvas& canvas, const std::function<bool()>& enough);

private:
    struct Pass {
        /// Of the rows, and how many pixels each has.
        int rows;
        int rowLength;
        std::function<void(Canvas& canvas, int first, int last)> run;
    };

    void addMatrix(const std::array<double, 20>& matrix);
    void addGlow(const GlowFilter& glow, double scale);

    int width_;
    int height_;
    std::vector<Pass> passes_;
    std::size_t pass_ = 0;
    int row_ = 0;
    Bytes pixels_;
    /// What a glow blurs: each pass reads one and writes the other, transposed.
    std::array<std::vector<float>, 2> halo_;
};

}  // namespace rt
