#pragma once

#include <memory>
#include <string_view>

#include "runtime/events/input_events.h"
#include "runtime/platform/shell.h"

namespace rt {

class ContextMenuView;
class DisplayObject;

/// Turns what the host reports into events on display objects. Points are in device pixels.
class Input {
public:
    void pointerMove(Point device);
    /// Both move the pointer there first, so a tap is preceded by pointer-over.
    void pointerDown(Point device);
    void pointerUp(Point device);
    /// The mouse left the window, or the finger was lifted (after `pointerUp`).
    void pointerLeave();
    /// The system took the pointer away in mid-press: a release that clicks nothing.
    void pointerCancel();
    /// A right click or a long press.
    void openContextMenu(Point device);
    void closeContextMenu();

    void keyDown(KeyStroke stroke);
    void keyUp(KeyStroke stroke);
    /// Typed or pasted UTF-8.
    void text(std::string_view text);

    /// Catches up with a display that has changed under a resting pointer.
    void refresh();
    /// The open context menu, in device pixels; or null.
    const DisplayObject* overlay() const;

private:
    std::shared_ptr<DisplayObject> targetUnderPointer() const;
    void updateHover();
    void updateTextInput();
    void focusNext(bool backwards);

    bool inside_ = false;
    std::optional<TextInput> textInput_;
    Cursor cursor_ = Cursor::Arrow;
    std::weak_ptr<DisplayObject> hovered_;
    std::weak_ptr<DisplayObject> pressed_;
    std::shared_ptr<ContextMenuView> menu_;
};

}  // namespace rt
