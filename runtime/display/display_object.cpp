/*
 * Keeps the place, look and pointer behaviour of a display object. Setters here store through one
 * helper that raises a global revision only when a value really changes. Scale, rotation and skew
 * are held beside the matrix: changing scale or rotation rebuilds it, and setting a matrix derives
 * them back. Stage matrices, hit tests and pointer positions are worked out on demand by walking
 * up the parents, the same chain that bubbling events climb.
 */
#include "runtime/display/display_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/drawing.h"
#include "runtime/display/stage.h"

namespace rt {
namespace {

std::uint64_t revision = 0;
std::size_t liveObjects = 0;

template <class T>
bool change(T& field, T value) {
    // Storing an equal value leaves the revision alone, and the false result lets callers skip
    // recomputing what depends on it.
    if (field == value) return false;
    field = std::move(value);
    invalidate();
    return true;
}

bool changeNumber(double& field, double value) {
    return std::isfinite(value) && change(field, value);
}

double angleOf(double x, double y) {
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

}  // namespace

void invalidate() {
    ++revision;
}

std::uint64_t displayRevision() {
    return revision;
}

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    --liveObjects;
}

std::size_t DisplayObject::liveCount() {
    return liveObjects;
}

bool DisplayObject::onStage() const {
    return parent_ ? parent_->onStage() : this == &stage();
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::setPosition(double x, double y) {
    // The axes are checked apart: a NaN `x` is dropped while a finite `y` still applies.
    changeNumber(matrix_.tx, x);
    changeNumber(matrix_.ty, y);
}

void DisplayObject::setScaleX(double scale) {
    if (changeNumber(scaleX_, scale)) composeMatrix();
}

void DisplayObject::setScaleY(double scale) {
    if (changeNumber(scaleY_, scale)) composeMatrix();
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    // The remainder brings the angle into -180 to 180, so 270 is stored as -90.
    if (changeNumber(rotation_, std::remainder(degrees, 360))) composeMatrix();
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    if (!change(matrix_, matrix)) return;
    // A negative determinant means a mirror image, and the flip is always booked on the x axis.
    // With a = -1 and d = 1 this gives scaleX -1, scaleY 1 and rotation 0.
    const bool mirrored = matrix.a * matrix.d < matrix.b * matrix.c;
    const double sign = mirrored ? -1 : 1;
    scaleX_ = sign * std::hypot(matrix.a, matrix.b);
    scaleY_ = std::hypot(matrix.c, matrix.d);
    rotation_ = angleOf(sign * matrix.a, sign * matrix.b);
    skew_ = angleOf(matrix.d, -matrix.c) - rotation_;
}

void DisplayObject::composeMatrix() {
    // The skew turns only the y axis, and the position is carried over unchanged.
    const Matrix xAxis = Matrix::rotation(rotation_);
    const Matrix yAxis = Matrix::rotation(rotation_ + skew_);
    matrix_ = {xAxis.a * scaleX_, xAxis.b * scaleX_, yAxis.c * scaleY_, yAxis.d * scaleY_, x(), y()};
}

void DisplayObject::setWidth(double width) {
    // A local width of 50 set to 100 gives a scale of 2, or -2 if the object was mirrored. Empty
    // bounds make the division infinite or NaN, which the setter then ignores.
    setScaleX(std::copysign(std::max(0.0, width) / localBounds().width, scaleX_));
}

void DisplayObject::setHeight(double height) {
    setScaleY(std::copysign(std::max(0.0, height) / localBounds().height, scaleY_));
}

void DisplayObject::setAlpha(double alpha) {
    changeNumber(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    change(visible_, visible);
}

void DisplayObject::setBrightness(double brightness) {
    changeNumber(brightness_, std::clamp(brightness, -1.0, 1.0));
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    change(filters_, std::move(filters));
}

void DisplayObject::setMask(std::shared_ptr<const Path> mask) {
    // Masks are compared by pointer, so an equal path in another object still counts as a change.
    change(mask_, std::move(mask));
}

void DisplayObject::setWindow(std::optional<Rect> window) {
    change(window_, window);
}

void DisplayObject::setPointerEnabled(bool enabled) {
    change(pointerEnabled_, enabled);
}

void DisplayObject::setHandCursor(bool hand) {
    change(handCursor_, hand);
}

Rect DisplayObject::contentBounds() const {
    const auto shown = drawing();
    return shown ? shown->bounds() : Rect{};
}

bool DisplayObject::contentContains(Point local) const {
    const auto shown = drawing();
    return shown && shown->contains(local);
}

Rect DisplayObject::localBounds() const {
    return mask_ ? contentBounds().intersected(mask_->bounds()) : contentBounds();
}

Rect DisplayObject::boundsInParent() const {
    return matrix_.map(localBounds());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    // Goes up to the root and down again, so neither object need be an ancestor of the other.
    return (space.stageMatrix().inverted() * stageMatrix()).map(localBounds());
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix_ : matrix_;
}

Matrix DisplayObject::pixelMatrix() const {
    // Snaps at each level, so the result can differ from the device matrix times `stageMatrix()`.
    return parent_ ? (parent_->pixelMatrix() * matrix_).snapped()
                   : (stage().deviceMatrix() * matrix_).snapped();
}

Point DisplayObject::pointerPosition() const {
    // The stage holds the pointer in device pixels, which are first turned back into stage units.
    return globalToLocal(stage().deviceMatrix().inverted().map(stage().pointer_));
}

bool DisplayObject::hitTestPoint(Point global) const {
    // A scale of 0 has no inverse, so it is ruled out before the point is mapped.
    return stageMatrix().invertible() && hitTestLocal(globalToLocal(global));
}

bool DisplayObject::hitTestLocal(Point local) const {
    return (!mask_ || mask_->contains(local)) && contentContains(local);
}

DisplayObject* DisplayObject::pointerTarget(Point local) {
    // The parent is the target, not this object, so an object without a parent never takes the
    // pointer here.
    return pointerEnabled_ && parent_ && parent_->pointerEnabled() && hitTestLocal(local) ? parent_ : nullptr;
}

void DisplayObject::startDrag(const Rect& limits) {
    if (!parent_) return;
    // Where the object was gripped, in the parent's coordinates, so that it does not jump to the
    // pointer.
    const Point grip = parent_->pointerPosition() - Point{x(), y()};
    const auto follow = [this, limits, grip] {
        // While the object has no parent, moves are skipped but the drag does not end.
        if (!parent_) return;
        const Point wanted = parent_->pointerPosition() - grip;
        // With x limits from 10 to 110, a wanted 150 becomes 110. The lower limit is applied last
        // and wins if the two cross.
        setPosition(std::max(limits.x, std::min(wanted.x, limits.right())),
                    std::max(limits.y, std::min(wanted.y, limits.bottom())));
    };
    // Ahead of other listeners, which read the new position.
    constexpr int PRIORITY = 1000;
    drag_ = stage().addEventListener(PointerEvent::MOVE, follow, PRIORITY);
}

void DisplayObject::bubble(BubblingEvent& event) {
    std::vector<std::shared_ptr<DisplayObject>> route;
    // The route is fixed and owned before the first listener runs, so one that removes or releases
    // an object neither changes the path nor destroys an object still to be visited.
    for (DisplayObject* object = this; object; object = object->parent_) route.push_back(share(*object));
    event.target = this;
    for (const auto& object : route) object->dispatchEvent(event);
}

}  // namespace rt
