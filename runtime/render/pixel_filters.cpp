#include "runtime/render/pixel_filters.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// Fixed point with this many fractional bits.
constexpr int SHIFT = 12;
using Coefficients = std::array<double, 20>;

int blurRadius(double blur, double scale) {
    return static_cast<int>(std::clamp(blur * scale / 2, 0.0, 127.0));
}

void applyMatrix(Bytes& pixels, const Coefficients& matrix) {
    std::array<int, 20> fixed{};
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        fixed[i] = static_cast<int>(std::lround(std::clamp(matrix[i], -255.0, 255.0) * (1 << SHIFT)));
    }
    const int* m = fixed.data();
    for (auto *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const int r = pixel[0], g = pixel[1], b = pixel[2], a = pixel[3];
        if (a == 0) continue;
        for (int channel = 0; channel < 4; ++channel) {
            const int* row = m + channel * 5;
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
        result[row + 4] = second[row + 4];
        for (std::size_t column = 0; column < 5; ++column) {
            for (std::size_t k = 0; k < 4; ++k)
                result[row + column] += second[row + k] * first[k * 5 + column];
        }
    }
    return result;
}

/// Box-blurs each row and gives the result transposed, so that a second call does the columns.
std::vector<float> blurAndTranspose(const std::vector<float>& source, int width, int height, int radius) {
    std::vector<float> result(source.size());
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = source.data() + static_cast<std::ptrdiff_t>(y) * width;
        float sum = 0;
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) result[static_cast<std::size_t>(x) * height + y] = sum * share;
        }
    }
    return result;
}

void applyGlow(Bytes& pixels, int width, int height, const GlowFilter& glow, double scale) {
    std::vector<float> halo(pixels.size() / 4);
    for (std::size_t i = 0; i < halo.size(); ++i) halo[i] = static_cast<float>(pixels[i * 4 + 3]) / 255;
    for (int pass = 0; pass < glow.quality; ++pass) {
        halo = blurAndTranspose(halo, width, height, blurRadius(glow.blurX, scale));
        halo = blurAndTranspose(halo, height, width, blurRadius(glow.blurY, scale));
    }
    const int color[] = {glow.color.red(), glow.color.green(), glow.color.blue()};
    for (std::size_t i = 0; i < halo.size(); ++i) {
        auto* pixel = &pixels[i * 4];
        const double front = pixel[3] / 255.0;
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
            margin += blurRadius(std::max(glow->blurX, glow->blurY), scale) * glow->quality;
        }
    }
    return margin;
}

void applyFilters(Canvas& canvas, const std::vector<Filter>& filters, double scale) {
    if (filters.empty()) return;
    Bytes pixels = canvas.readPixels();
    for (auto filter = filters.begin(); filter != filters.end();) {
        if (const auto* glow = std::get_if<GlowFilter>(&*filter)) {
            applyGlow(pixels, canvas.width(), canvas.height(), *glow, scale);
            ++filter;
            continue;
        }
        // Neighbouring colour matrices cost one pass over the pixels.
        Coefficients matrix = std::get<ColorMatrixFilter>(*filter++).matrix;
        while (filter != filters.end() && std::holds_alternative<ColorMatrixFilter>(*filter)) {
            matrix = combined(matrix, std::get<ColorMatrixFilter>(*filter++).matrix);
        }
        applyMatrix(pixels, matrix);
    }
    canvas.writePixels(pixels);
}

}  // namespace rt
