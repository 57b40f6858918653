#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "runtime/display/stage.h"
#include "runtime/platform/shell.h"

namespace host {

/// The program's one window, and with it SDL's lifetime.
class Window {
public:
    /// Throws `rt::Error` when there is no display.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    rt::Viewport viewport() const;
    /// From the window's coordinates, which are coarser on a high-DPI display, to device pixels.
    rt::Point toDevice(int x, int y) const;
    bool fullScreen() const;

    /// Uploads only those rectangles of `screen`, which is sized in device pixels, and shows it over the
    /// whole window.
    void present(const rt::Canvas& screen, const std::vector<rt::Rect>& changed);
    void setIcon(const rt::Canvas& icon);
    void setCursor(rt::Cursor cursor);
    void setFullScreen(bool on);
    void setTextInput(const std::optional<rt::TextInput>& input);

private:
    double pixelRatio() const;

    /// True when the texture had to be made anew for the screen's size, and so holds nothing yet.
    bool fitTexture(const rt::Canvas& screen);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
};

}  // namespace host
