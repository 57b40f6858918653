/*
 * Builds colour matrices for brightness, contrast and saturation, each from one diagonal of factor
 * and offset that leaves alpha as it is.
 */
#include "runtime/display/filters.h"

namespace rt {
namespace {

ColorMatrixFilter levels(double factor, double offset) {
    return {{factor, 0, 0, 0, offset, 0, factor, 0, 0, offset, 0, 0, factor, 0, offset, 0, 0, 0, 1, 0}};
}

}  // namespace

ColorMatrixFilter ColorMatrixFilter::brightness(double amount) {
    return levels(1, amount);
}

ColorMatrixFilter ColorMatrixFilter::contrast(double amount) {
    const double factor = 1 + amount / 100;
    // Mid-grey stays where it is: an amount of 100 gives factor 2 and offset -127.5, so 127.5 maps
    // to 127.5.
    return levels(factor, 127.5 * (1 - factor));
}

ColorMatrixFilter ColorMatrixFilter::saturation(double amount) {
    constexpr double LUMA[] = {0.299, 0.587, 0.114};
    const double kept = 1 + amount / 100;
    auto filter = levels(kept, 0);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The weights add up to 1, so the factors of each row still do, and greys keep their
            // value.
            filter.matrix[row * 5 + column] += (1 - kept) * LUMA[column];
        }
    }
    return filter;
}

}  // namespace rt
