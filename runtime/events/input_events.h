#pragma once

#include "runtime/events/event.h"
#include "runtime/geometry/geometry.h"

namespace rt {

class PointerEvent : public BubblingEvent {
public:
    static constexpr std::string_view OVER = "pointer_over";
    static constexpr std::string_view OUT = "pointer_out";
    static constexpr std::string_view DOWN = "pointer_down";
    static constexpr std::string_view UP = "pointer_up";
    static constexpr std::string_view MOVE = "pointer_move";
    /// Follows UP when the press and the release had the same target.
    static constexpr std::string_view CLICK = "click";

    PointerEvent(std::string_view type, Point position) : BubblingEvent(type), position(position) {}

    /// In stage coordinates.
    Point position;
};

/// Web key codes. A letter key has the code of its upper-case letter.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    A = 65,
    C = 67,
    X = 88,
};

struct KeyStroke {
    Key key;
    bool shift = false;
    /// Control, or Command on keyboards that have it.
    bool control = false;
};

/// Raised on the focused text field, or else on the stage.
class KeyEvent : public BubblingEvent {
public:
    static constexpr std::string_view DOWN = "key_down";
    static constexpr std::string_view UP = "key_up";

    KeyEvent(std::string_view type, KeyStroke stroke) : BubblingEvent(type), stroke(stroke) {}

    KeyStroke stroke;
};

}  // namespace rt
