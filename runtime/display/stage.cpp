/*
 * Ties the stage's coordinates to the host's viewport, and tells listeners when size or display
 * state has changed. Whatever affects the size notes the old one first and ends in layoutChanged,
 * which compares the two. The host reports its own changes through setViewport and
 * noteDisplayState.
 */
#include "runtime/display/stage.h"

#include <cmath>

#include "runtime/motion/task_list.h"
#include "runtime/platform/host.h"
#include "runtime/text/text_field.h"

namespace rt {

Stage& stage() {
    auto& instance = immortal<std::shared_ptr<Stage>>();
    if (!instance) instance = std::make_shared<Stage>();
    return *instance;
}

double Stage::stageWidth() const {
    // Rounded up so that a partly covered unit counts: 1001 pixels at density 2 make 501 units.
    return scaleMode_ == ScaleMode::ShowAll ? DESIGN_WIDTH : std::ceil(viewport_.width / viewport_.density);
}

double Stage::stageHeight() const {
    return scaleMode_ == ScaleMode::ShowAll ? DESIGN_HEIGHT : std::ceil(viewport_.height / viewport_.density);
}

void Stage::setScaleMode(ScaleMode mode) {
    if (mode == scaleMode_) return;
    const Point oldSize{stageWidth(), stageHeight()};
    scaleMode_ = mode;
    layoutChanged(oldSize);
}

void Stage::setAlign(Align align) {
    if (std::exchange(align_, align) != align) invalidate();
}

void Stage::setDisplayState(DisplayState state) {
    // Only asks; the stored state changes when noteDisplayState is called, so a refusal leaves it
    // true to the screen.
    if (state != displayState_) host().shell().requestFullScreen(state == DisplayState::FullScreen);
}

void Stage::setFrameRate(double framesPerSecond) {
    // With 0.0 as the first argument of max, a NaN also becomes 0.
    frameRate_ = std::min(std::max(0.0, framesPerSecond), 1000.0);
}

void Stage::setColor(Color color) {
    if (std::exchange(color_, color) != color) invalidate();
}

void Stage::setFocus(const std::shared_ptr<TextField>& field) {
    const auto old = focus();
    if (old == field) return;
    // Set before either field is told, so that both find the new focus if they ask. The old field
    // is held by `old` until it has heard.
    focus_ = field;
    if (old) old->focusChanged(false);
    if (field) field->focusChanged(true);
}

Matrix Stage::deviceMatrix() const {
    // Showing all takes the smaller ratio: a viewport of 1280 by 720 gives min(2, 1.5) = 1.5, and
    // centring then leaves 160 pixels on either side.
    const double scale = scaleMode_ == ScaleMode::NoScale
                             ? viewport_.density
                             : std::min(viewport_.width / DESIGN_WIDTH, viewport_.height / DESIGN_HEIGHT);
    Matrix matrix = Matrix::scaling(scale, scale);
    if (align_ == Align::Center) {
        // Whole pixels keep the offset from blurring edges. Unscaled, it is negative when the
        // viewport is smaller than the design.
        matrix.tx = std::round((viewport_.width - DESIGN_WIDTH * scale) / 2);
        matrix.ty = std::round((viewport_.height - DESIGN_HEIGHT * scale) / 2);
    }
    return matrix;
}

Rect Stage::deviceArea() const {
    const Rect whole{0, 0, 1.0 * viewport_.width, 1.0 * viewport_.height};
    if (scaleMode_ == ScaleMode::NoScale) return whole;
    // Pixels the stage covers only in part are included, but none outside the viewport.
    return deviceMatrix().map(Rect{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT}).roundedOut().intersected(whole);
}

void Stage::setViewport(const Viewport& viewport) {
    const Point oldSize{stageWidth(), stageHeight()};
    // At least one pixel and a positive density keep the scale above zero and the divisions by
    // density valid.
    viewport_ = {std::max(1, viewport.width), std::max(1, viewport.height),
                 viewport.density > 0 ? viewport.density : 1};
    layoutChanged(oldSize);
}

void Stage::noteDisplayState(DisplayState state) {
    if (std::exchange(displayState_, state) != state) dispatchEvent(Event(Event::FULL_SCREEN));
}

void Stage::layoutChanged(Point oldSize) {
    invalidate();
    // When showing all, the size is the design's before and after, so a new viewport only
    // repaints.
    if (oldSize != Point{stageWidth(), stageHeight()}) dispatchEvent(Event(Event::RESIZE));
}

}  // namespace rt
