/*
 * Edits vector art by putting a new drawing in place of the old one, which others may share.
 */
#include "runtime/display/shape.h"

#include "runtime/display/drawing.h"

namespace rt {

void Shape::clear() {
    if (!drawing_) return;
    drawing_ = nullptr;
    invalidate();
}

void Shape::fill(Path path, Paint paint) {
    // The elements are copied, so every further fill costs a copy of all earlier ones.
    auto elements = drawing_ ? drawing_->elements() : std::vector<Drawing::Element>{};
    elements.push_back({Drawing::Figure{std::move(path), std::move(paint)}});
    drawing_ = std::make_shared<Drawing>(std::move(elements));
    invalidate();
}

}  // namespace rt
