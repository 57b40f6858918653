#pragma once

#include <vector>

#include "runtime/display/filters.h"
#include "runtime/platform/canvas.h"

namespace rt {

/// How many whole pixels the filters reach beyond their object, at `scale` pixels to a unit.
double filterMargin(const std::vector<Filter>& filters, double scale);
void applyFilters(Canvas& canvas, const std::vector<Filter>& filters, double scale);

}  // namespace rt
