/*
 * Translates SDL events into calls on `rt::Input`. Pointer positions pass through the window's
 * `toDevice` first. Typed characters arrive as text events, apart from the key strokes, so a key
 * without an `rt::Key` can still produce text.
 */
#include "host/desktop/sdl_input.h"

#include <map>

namespace host {

namespace {

// The symbol of the current layout is tried before the position on the keyboard, so a French
// layout keeps its own A and Q. Letters become capitals: `SDLK_c` gives 'C'.
std::optional<rt::Key> keyOf(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, rt::Key> NAMED = {
        {SDLK_BACKSPACE, rt::Key::Backspace}, {SDLK_TAB, rt::Key::Tab},       {SDLK_RETURN, rt::Key::Enter},
        {SDLK_KP_ENTER, rt::Key::Enter},      {SDLK_ESCAPE, rt::Key::Escape}, {SDLK_END, rt::Key::End},
        {SDLK_HOME, rt::Key::Home},           {SDLK_LEFT, rt::Key::Left},     {SDLK_UP, rt::Key::Up},
        {SDLK_RIGHT, rt::Key::Right},         {SDLK_DOWN, rt::Key::Down},     {SDLK_DELETE, rt::Key::Delete},
    };
    if (const auto found = NAMED.find(key.sym); found != NAMED.end()) return found->second;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<rt::Key>('A' + key.sym - SDLK_a);
    if (key.sym == SDLK_SPACE || (key.sym >= SDLK_0 && key.sym <= SDLK_9))
        return static_cast<rt::Key>(key.sym);
    // On a Cyrillic layout the shortcuts stay where the Latin letters would be.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // The C key of a Russian layout has a Cyrillic symbol, which passes all the tests above,
        // and gives 'C' by its position.
        return static_cast<rt::Key>('A' + key.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

void paste(rt::Input& input) {
    // SDL allocates the text, so it must be given back with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) input.text(text.get());
}

void reportKey(const SDL_KeyboardEvent& event, rt::Input& input) {
    const auto key = keyOf(event.keysym);
    if (!key) return;
    // Either Ctrl or the GUI key (Command or Windows) counts as control, and left and right ones
    // alike.
    const rt::KeyStroke stroke{*key, (event.keysym.mod & KMOD_SHIFT) != 0,
                               (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0};
    if (event.state == SDL_RELEASED) return input.keyUp(stroke);
    input.keyDown(stroke);
    // The stroke is reported first, and then the clipboard comes in as if it had been typed.
    if (stroke.control && *key == static_cast<rt::Key>('V')) paste(input);
}

void reportButton(const SDL_MouseButtonEvent& event, rt::Point at, rt::Input& input) {
    const bool pressed = event.state == SDL_PRESSED;
    // The menu opens on the press; releasing the right button does nothing.
    if (event.button == SDL_BUTTON_RIGHT && pressed) input.openContextMenu(at);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (pressed) return input.pointerDown(at);
    // The release goes first, so that it still finds the pointer in place before a finger's
    // pointer leaves.
    input.pointerUp(at);
    // SDL reports a finger as a mouse, but a lifted finger hovers nowhere.
    if (event.which == SDL_TOUCH_MOUSEID) input.pointerLeave();
}

}  // namespace

void reportInput(const SDL_Event& event, const Window& window, rt::Input& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.pointerMove(window.toDevice(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return reportButton(event.button, window.toDevice(event.button.x, event.button.y), input);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return reportKey(event.key, input);
        case SDL_TEXTINPUT: return input.text(event.text.text);
        default: return;
    }
}

}  // namespace host
