/*
 * Runs a list of filters over a canvas as a queue of passes, which the constructor builds and
 * proceed works off in bands of rows. The first pass copies the canvas into pixels_, the filters
 * change that copy in their given order, and the last pass writes it back. A glow also uses the
 * two halo planes to blur the alpha. A pass relies on the one before it being complete, so a pass
 * may be split but two never overlap.
 */
#include "runtime/render/pixel_filters.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// Fixed point with this many fractional bits.
constexpr int SHIFT = 12;
using Coefficients = std::array<double, 20>;
/// About what a quarter of a millisecond filters.
constexpr int BAND_PIXELS = 1 << 16;

int blurRadius(double blur, double scale) {
    // Half the blur in pixels, cut down to a whole number: a blur of 5 at scale 1 gives 2, so the
    // box is 5 wide.
    return static_cast<int>(std::clamp(blur * scale / 2, 0.0, 127.0));
}

void applyMatrix(std::span<std::uint8_t> pixels, const std::array<int, 20>& fixed) {
    const int* m = fixed.data();
    for (auto *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const int r = pixel[0], g = pixel[1], b = pixel[2], a = pixel[3];
        if (a == 0) continue;
        for (int channel = 0; channel < 4; ++channel) {
            const int* row = m + channel * 5;
            // A weight of 1 is held as 4096, and half of that is added to round: half of a red of
            // 201 is (2048 * 201 + 2048) >> 12 = 101.
            const int value =
                (row[0] * r + row[1] * g + row[2] * b + row[3] * a + row[4] + (1 << (SHIFT - 1))) >> SHIFT;
            pixel[channel] = static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
        }
    }
}

/// `first`, then `second`, as one matrix.
Coefficients combined(const Coefficients& first, const Coefficients& second) {
    Coefficients result{};
    for (std::size_t row = 0; row < 20; row += 5) {
        // The fifth column is an offset, and the first one passes through the second matrix too:
        // if the first adds 10 to red and the second doubles red, the result must add 20.
        result[row + 4] = second[row + 4];
        for (std::size_t column = 0; column < 5; ++column) {
            for (std::size_t k = 0; k < 4; ++k)
                result[row + column] += second[row + k] * first[k * 5 + column];
        }
    }
    return result;
}

/// Box-blurs rows `first` to `last` of `source` and puts them, transposed, into `result`, so that a pass
/// over that does the columns.
void blurAndTranspose(const std::vector<float>& source, std::vector<float>& result, int width, int height,
                      int radius, int first, int last) {
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = first; y < last; ++y) {
        const float* row = source.data() + static_cast<std::ptrdiff_t>(y) * width;
        float sum = 0;
        // A running sum, which starts left of the row so that it is filled by the time x is 0.
        // With radius 1, the row 3, 6, 9 gives 9/3, 18/3 and 15/3: what lies beyond the row counts
        // as zero, so edges fade.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) result[static_cast<std::size_t>(x) * height + y] = sum * share;
        }
    }
}

/// Puts the glow behind the pixels from `first` to `last`.
void mixGlow(std::uint8_t* pixels, const float* halo, std::size_t first, std::size_t last,
             const GlowFilter& glow) {
    const int color[] = {glow.color.red(), glow.color.green(), glow.color.blue()};
    for (std::size_t i = first; i < last; ++i) {
        auto* pixel = &pixels[i * 4];
        const double front = pixel[3] / 255.0;
        // The front hides the glow, so opaque pixels stay as they are. An empty pixel with halo
        // 0.25, strength 2 and a solid glow takes the glow's colour at alpha 128.
        const double behind = std::clamp(halo[i] * glow.strength, 0.0, 1.0) * glow.color.alpha * (1 - front);
        if (behind <= 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const double mixed = (pixel[channel] * front + color[channel] * behind) / (front + behind);
            pixel[channel] = static_cast<std::uint8_t>(std::lround(mixed));
        }
        pixel[3] = static_cast<std::uint8_t>(std::lround((front + behind) * 255));
    }
}

}  // namespace

double filterMargin(const std::vector<Filter>& filters, double scale) {
    int margin = 0;
    for (const auto& filter : filters) {
        if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
            // Each blur reaches one radius further, and each glow spreads what the last one left,
            // so they add up: blurs of 8 and 4 at scale 1 and quality 2 need 4 * 2 = 8.
            margin += blurRadius(std::max(glow->blurX, glow->blurY), scale) * glow->quality;
        }
    }
    return margin;
}

Filtering::Filtering(const Canvas& canvas, const std::vector<Filter>& filters, double scale)
    : width_(canvas.width()), height_(canvas.height()) {
    if (filters.empty()) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    passes_.push_back({height_, width_, [this, rowBytes](Canvas& from, int first, int last) {
                           if (pixels_.empty()) pixels_.resize(rowBytes * static_cast<std::size_t>(height_));
                           const Bytes rows = from.readRows(first, last - first);
                           std::copy(rows.begin(), rows.end(), pixels_.begin() + rowBytes * first);
                       }});
    for (auto filter = filters.begin(); filter != filters.end();) {
        if (const auto* glow = std::get_if<GlowFilter>(&*filter)) {
            addGlow(*glow, scale);
            ++filter;
            continue;
        }
        // Neighbouring colour matrices cost one pass over the pixels.
        Coefficients matrix = std::get<ColorMatrixFilter>(*filter++).matrix;
        while (filter != filters.end() && std::holds_alternative<ColorMatrixFilter>(*filter)) {
            matrix = combined(matrix, std::get<ColorMatrixFilter>(*filter++).matrix);
        }
        addMatrix(matrix);
    }
    // Nothing is written to the canvas before this pass, so a stop halfway leaves its old pixels
    // in place.
    passes_.push_back({height_, width_, [this, rowBytes](Canvas& to, int first, int last) {
                           to.writeRows(
                               first, ByteView(pixels_).subspan(rowBytes * first, rowBytes * (last - first)));
                       }});
}

void Filtering::addMatrix(const std::array<double, 20>& matrix) {
    std::array<int, 20> fixed{};
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        // The limit keeps the sum in applyMatrix within an int: four weights of 255 * 4096, each
        // times 255, come to about 1.07 billion, half of what fits.
        fixed[i] = static_cast<int>(std::lround(std::clamp(matrix[i], -255.0, 255.0) * (1 << SHIFT)));
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    passes_.push_back(
        {height_, width_, [this, fixed, rowBytes](Canvas&, int first, int last) {
             applyMatrix(std::span(pixels_).subspan(rowBytes * first, rowBytes * (last - first)), fixed);
         }});
}

void Filtering::addGlow(const GlowFilter& glow, double scale) {
    const auto width = static_cast<std::size_t>(width_);
    passes_.push_back({height_, width_, [this, width](Canvas&, int first, int last) {
                           for (auto& plane : halo_) plane.resize(pixels_.size() / 4);
                           for (std::size_t i = first * width; i < last * width; ++i)
                               halo_[0][i] = static_cast<float>(pixels_[i * 4 + 3]) / 255;
                       }});
    // Each pass leaves the other plane, so after an even number of them the halo is back in the first.
    for (int pass = 0; pass < glow.quality; ++pass) {
        const int across = blurRadius(glow.blurX, scale);
        const int down = blurRadius(glow.blurY, scale);
        passes_.push_back({height_, width_, [this, across](Canvas&, int first, int last) {
                               blurAndTranspose(halo_[0], halo_[1], width_, height_, across, first, last);
                           }});
        // The plane is transposed here: its rows are the picture's columns, so width and height
        // change places.
        passes_.push_back({width_, height_, [this, down](Canvas&, int first, int last) {
                               blurAndTranspose(halo_[1], halo_[0], height_, width_, down, first, last);
                           }});
    }
    // The glow is captured by value, as the pass may run after the caller's list of filters is
    // gone.
    passes_.push_back({height_, width_, [this, width, glow](Canvas&, int first, int last) {
                           mixGlow(pixels_.data(), halo_[0].data(), first * width, last * width, glow);
                       }});
}

bool Filtering::proceed(Canvas& canvas, const std::function<bool()>& enough) {
    while (pass_ < passes_.size()) {
        const Pass& pass = passes_[pass_];
        // At 800 pixels to a row a band is 81 rows; it is at least one, or a very long row would
        // never get done.
        const int band = enough ? std::max(1, BAND_PIXELS / std::max(1, pass.rowLength)) : pass.rows;
        const int last = std::min(pass.rows, row_ + band);
        pass.run(canvas, row_, last);
        row_ = last;
        if (row_ == pass.rows) {
            ++pass_;
            row_ = 0;
        }
        // Asked only after a band, so each call gets some way, and not after the very last one,
        // when the work is done anyway.
        if (pass_ < passes_.size() && enough && enough()) return false;
    }
    pixels_ = {};
    halo_ = {};
    return true;
}

}  // namespace rt
