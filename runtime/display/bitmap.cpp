/*
 * Keeps pixels on a canvas made by the host's graphics and puts them on display as a drawing with
 * a single picture. `Bitmap` shares that canvas instead of copying it, while display objects drawn
 * into a bitmap are flattened first and then handed to a compositor.
 */
#include "runtime/display/bitmap.h"

#include "runtime/data/error.h"
#include "runtime/display/drawing.h"
#include "runtime/platform/host.h"
#include "runtime/render/compositor.h"

namespace rt {
namespace {

Rect areaOf(const BitmapData& data) {
    return {0, 0, 1.0 * data.width(), 1.0 * data.height()};
}

}  // namespace

bool BitmapData::fits(double width, double height) {
    // The product is taken in doubles, so large sides cannot overflow as `int` would, and a NaN
    // fails the comparisons.
    return width >= 1 && height >= 1 && width <= Graphics::MAX_SIDE && height <= Graphics::MAX_SIDE &&
           width * height <= Graphics::MAX_PIXELS;
}

BitmapData::BitmapData(int width, int height, Color fill) {
    if (!fits(width, height)) throw Error("A bitmap cannot have that size");
    canvas_ = host().graphics().createCanvas(width, height);
    // `areaOf` reads the size from `canvas_`, which must exist by now.
    canvas_->fill(Path::rectangle(areaOf(*this)), fill, FillRule::NonZero);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    Compositor().draw(*canvas_, flatten(source, matrix, areaOf(*this)), areaOf(*this));
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix) {
    if (!matrix.invertible()) return;
    canvas_->setTransform(matrix);
    canvas_->drawCanvas(*source.canvas_, 1);
}

Bytes BitmapData::encodePng() const {
    return host().graphics().encodePng(*canvas_);
}

Bytes BitmapData::encodeJpeg(int quality) const {
    return host().graphics().encodeJpeg(*canvas_, quality);
}

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data) {
    setBitmapData(std::move(data));
}

void Bitmap::setBitmapData(std::shared_ptr<const BitmapData> data) {
    data_ = std::move(data);
    drawing_ = nullptr;
    // Null data leaves no drawing, so the bitmap has empty bounds and takes no hits.
    if (data_)
        drawing_ =
            std::make_shared<Drawing>(std::vector{Drawing::Element{Drawing::Picture{data_->canvas()}}});
    invalidate();
}

}  // namespace rt
