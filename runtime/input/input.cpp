/*
 * Keeps track of the pointer, the press, the hovered object and the open menu, and raises bubbling
 * events from them. Pointer calls all pass through `pointerMove`, which stores the position and
 * settles hovering before anything else happens. An open menu takes over: objects beneath it get
 * no hover, press or key events until it closes. Keys go to the focused text field if it is
 * showing, and otherwise to the stage. The shell hears of a cursor or text input only when it
 * changes.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "runtime/display/stage.h"
#include "runtime/input/context_menu_view.h"
#include "runtime/platform/host.h"
#include "runtime/text/text_field.h"

namespace rt {
namespace {

bool showing(const DisplayObject& object) {
    // The topmost ancestor must be the stage itself, so a detached tree counts as hidden even if
    // all of it is visible.
    return object.visible() && (object.parent() ? showing(*object.parent()) : &object == &stage());
}

/// A form focuses its first field while it is still hidden; the field gets keys only once it shows.
std::shared_ptr<TextField> keyTarget() {
    auto field = stage().focus();
    return field && showing(*field) ? field : nullptr;
}

void raise(DisplayObject& target, std::string_view type) {
    PointerEvent event(type, stage().pointerPosition());
    target.bubble(event);
}

void raise(std::string_view type, KeyStroke stroke) {
    KeyEvent event(type, stroke);
    if (const auto field = keyTarget()) {
        field->bubble(event);
    } else {
        stage().bubble(event);
    }
}

Cursor cursorOver(const DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (object->cursor() != Cursor::Arrow) return object->cursor();
    }
    return Cursor::Arrow;
}

/// The nearest menu above the object, or else the application's own.
std::shared_ptr<ContextMenu> menuFor(const DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (object->contextMenu()) return object->contextMenu();
    }
    return stage().children().empty() ? nullptr : stage().children().front()->contextMenu();
}

void collectInputs(const Sprite& sprite, std::vector<std::shared_ptr<TextField>>& fields) {
    for (const auto& child : sprite.children()) {
        if (!child->visible()) continue;
        // A hidden parent has already been skipped with everything inside it, and the fields come
        // out in display order.
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) collectInputs(*inner, fields);
        const auto field = std::dynamic_pointer_cast<TextField>(child);
        if (field && field->editable() && field->selectable()) fields.push_back(field);
    }
}

}  // namespace

void Input::pointerMove(Point device) {
    // The exchange stands first so that the position is stored in any case. Entering counts as a
    // move even at the old position.
    const bool moved = std::exchange(stage().pointer_, device) != device || !inside_;
    inside_ = true;
    updateHover();
    if (menu_ || !moved) return;
    if (const auto field = std::dynamic_pointer_cast<TextField>(pressed_.lock())) {
        field->placeCaret(field->pointerPosition(), true);
    }
    // The target is looked up again, because handlers of the hover events may have changed the
    // display.
    raise(*targetUnderPointer(), PointerEvent::MOVE);
}

void Input::pointerDown(Point device) {
    pointerMove(device);
    if (menu_) return menu_->press();
    const auto target = targetUnderPointer();
    pressed_ = target;
    const auto field = std::dynamic_pointer_cast<TextField>(target);
    // Pressing anything but a selectable field takes the focus away, and this happens before the
    // handlers of the press run.
    stage().setFocus(field && field->selectable() ? field : nullptr);
    if (field) field->placeCaret(field->pointerPosition(), false);
    raise(*target, PointerEvent::DOWN);
}

void Input::pointerUp(Point device) {
    pointerMove(device);
    if (menu_) {
        // The finger that opened the menu by a long press is lifted without choosing anything.
        if (!menu_->pressed()) return;
        // Fetched before closing, which releases the view that holds it. The action then runs with
        // no menu open, and a release beside the entries just closes the menu.
        const auto action = menu_->chosenAction();
        closeContextMenu();
        if (action) action();
        return;
    }
    const auto target = targetUnderPointer();
    // Cleared before the events, so that a handler finds no press still going on.
    const auto pressed = std::exchange(pressed_, {}).lock();
    raise(*target, PointerEvent::UP);
    // A click needs press and release on the same object, which the release handler must not have
    // taken off the stage. Without an earlier press `pressed` is null and never matches.
    if (pressed == target && target->onStage()) raise(*target, PointerEvent::CLICK);
    // A browser raises its keyboard only from within the gesture.
    updateTextInput();
}

void Input::pointerLeave() {
    inside_ = false;
    updateHover();
}

void Input::pointerCancel() {
    pointerLeave();
    if (std::exchange(pressed_, {}).lock()) raise(stage(), PointerEvent::UP);
}

void Input::openContextMenu(Point device) {
    // An older menu would hide the objects below from `pointerMove`, so it has to go first.
    closeContextMenu();
    pointerMove(device);
    const auto menu = menuFor(targetUnderPointer().get());
    if (!menu || menu->customItems.empty()) return;
    // Ends a press that is still held, without a click, and sends pointer-out before the menu
    // covers the display.
    pointerCancel();
    menu_ = std::make_shared<ContextMenuView>(menu->customItems, device, stage().viewport());
    invalidate();
}

void Input::closeContextMenu() {
    if (std::exchange(menu_, nullptr)) invalidate();
}

void Input::keyDown(KeyStroke stroke) {
    if (menu_) {
        if (stroke.key == Key::Escape) closeContextMenu();
        return;
    }
    // Listeners hear the key first. The target is then looked up afresh, since they may have moved
    // the focus.
    raise(KeyEvent::DOWN, stroke);
    if (stroke.key == Key::Tab) {
        focusNext(stroke.shift);
    } else if (const auto field = keyTarget()) {
        field->press(stroke);
    }
}

void Input::keyUp(KeyStroke stroke) {
    if (!menu_) raise(KeyEvent::UP, stroke);
}

void Input::text(std::string_view text) {
    if (const auto field = keyTarget(); field && !menu_) field->type(text);
}

void Input::refresh() {
    updateHover();
    updateTextInput();
}

const DisplayObject* Input::overlay() const {
    return menu_.get();
}

std::shared_ptr<DisplayObject> Input::targetUnderPointer() const {
    const bool reachable = stage().deviceArea().contains(stage().pointer_);
    auto* target = reachable ? stage().pointerTarget(stage().pointerPosition()) : nullptr;
    // Falls back to the stage outside its area or over nothing, so the result is never null.
    return share(target ? *target : stage());
}

void Input::updateHover() {
    if (menu_ && inside_) menu_->pointAt(stage().pointer_);
    const auto target = inside_ && !menu_ ? targetUnderPointer() : nullptr;
    // `hovered_` changes before the events go out, so a handler that leads back here compares with
    // the new target and does not raise them again.
    const auto old = std::exchange(hovered_, target).lock();
    if (old != target) {
        if (old) raise(*old, PointerEvent::OUT);
        if (target) raise(*target, PointerEvent::OVER);
    }
    const Cursor cursor = cursorOver(target.get());
    if (std::exchange(cursor_, cursor) != cursor) host().shell().setCursor(cursor);
}

void Input::updateTextInput() {
    // A field that has left the stage loses the focus; one that is merely hidden keeps it but gets
    // no text input.
    if (const auto field = stage().focus(); field && !field->onStage()) stage().setFocus(nullptr);
    std::optional<TextInput> input;
    if (const auto field = keyTarget(); field && field->editable()) {
        input = {(stage().deviceMatrix() * field->stageMatrix()).map(field->localBounds()),
                 field->password()};
    }
    if (std::exchange(textInput_, input) != input) host().shell().setTextInput(input);
}

void Input::focusNext(bool backwards) {
    std::vector<std::shared_ptr<TextField>> fields;
    collectInputs(stage(), fields);
    if (fields.empty()) return;
    // Fields without a tab index go last, and a stable sort keeps equal ones in display order:
    // none, 2, 1 becomes 1, 2, none.
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
        return a->tabIndex().value_or(INT_MAX) < b->tabIndex().value_or(INT_MAX);
    });
    if (backwards) std::reverse(fields.begin(), fields.end());
    auto next = std::find(fields.begin(), fields.end(), stage().focus());
    // Both a focus outside the list and a step past the last field lead to the first. The order of
    // the tests keeps `next` from being advanced beyond the end.
    if (next == fields.end() || ++next == fields.end()) next = fields.begin();
    stage().setFocus(*next);
    (*next)->selectAll();
}

}  // namespace rt
