/*
 * Opens the desktop window through SDL and carries the Cairo-drawn screen to it. The constructor
 * settles the video driver first, then makes the window and its renderer, or throws. `present`
 * copies the changed rectangles into one streaming texture and stretches that over the window, so
 * the texture has to hold the rest of the last picture between calls. SDL reports mouse positions
 * in points while the screen is in device pixels; `pixelRatio` links the two.
 */
#include "host/desktop/window.h"

#include <utility>

#include "host/cairo/cairo_canvas.h"
#include "host/fitting_viewport.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"

namespace host {

namespace {

constexpr int FIRST_WIDTH = 960;
constexpr int FIRST_HEIGHT = 720;
constexpr int LEAST_WIDTH = 320;
constexpr int LEAST_HEIGHT = 240;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface borrows `pixels` without copying them, so the buffer must outlive it.
Surface surfaceOver(void* pixels, const rt::Canvas& size, SDL_PixelFormatEnum format) {
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.width(), size.height(), 32, size.width() * 4, format),
        SDL_FreeSurface};
}

// Cairo's image surfaces hold native-endian words with the unused alpha byte on top.
constexpr SDL_PixelFormatEnum SCREEN_FORMAT = SDL_PIXELFORMAT_RGB888;

SDL_Rect toSdl(const rt::Rect& rect) {
    const rt::Rect whole = rect.roundedOut();
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
            static_cast<int>(whole.height)};
}

// Left to itself, SDL falls back to a driver that draws to nowhere, and the game would run unseen.
void chooseVideoDrivers() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    // A variable that is set but empty counts as unset.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    std::vector<std::string> drivers;
    if (isSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
    if (isSet("DISPLAY")) drivers.emplace_back("x11");
    if (drivers.empty()) throw rt::Error("cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // With both variables set the hint reads "wayland,x11", and SDL tries the names in that order.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, rt::join(drivers, ",").c_str());
}

}  // namespace

Window::Window() {
    // SDL_Init reads the driver hint, so this comes first. If it throws, there is nothing to undo
    // yet.
    chooseVideoDrivers();
    SDL_SetHint(SDL_HINT_APP_NAME, "Fernquill");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        // An X11 window measures in pixels alone, so the picture can go straight from shared memory; OpenGL
        // would cost more for the same. Elsewhere a window may measure in points, and only a renderer scales.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            // Set after SDL_Init, which settles the driver, and before the window and renderer are
            // made.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
        window_ = SDL_CreateWindow("Fernquill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FIRST_WIDTH,
                                   FIRST_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // A failure of any step above ends here. The destructor does not run when a constructor
    // throws, so the window and SDL are let go by hand, after the reason is copied, since these
    // calls may change SDL's error.
    if (!renderer_) {
        const std::string reason = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw rt::Error("cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(window_, LEAST_WIDTH, LEAST_HEIGHT);
    SDL_StopTextInput();
}

Window::~Window() {
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order, with SDL itself last.
    SDL_FreeCursor(cursor_);
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

rt::Viewport Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    width = std::clamp(width, 1, rt::Graphics::MAX_SIDE);
    height = std::clamp(height, 1, rt::Graphics::MAX_SIDE);
    return fittingViewport(width, height);
}

// The width alone decides, for both axes: 1920 pixels over 960 points give 2. A width of 0 points
// gives 1 instead of a division by zero.
double Window::pixelRatio() const {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetWindowSizeInPixels(window_, &pixels, nullptr);
    return points > 0 ? 1.0 * pixels / points : 1;
}

// Aims at the middle of a point: at a ratio of 2, x = 10 becomes 21, halfway between the edges 20
// and 22.
rt::Point Window::toDevice(int x, int y) const {
    return rt::Point{x + 0.5, y + 0.5} * pixelRatio();
}

// The desktop mode that `setFullScreen` asks for includes this bit.
bool Window::fullScreen() const {
    return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
}

bool Window::fitTexture(const rt::Canvas& screen) {
    int width = 0;
    int height = 0;
    if (texture_ && SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height) == 0 &&
        width == screen.width() && height == screen.height())
        return false;
    SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SCREEN_FORMAT, SDL_TEXTUREACCESS_STREAMING, screen.width(),
                                 screen.height());
    if (!texture_) throw rt::Error(std::string("cannot show the game: ") + SDL_GetError());
    return true;
}

// `changed` must name everything drawn since the last call, or the texture keeps stale pixels
// there.
void Window::present(const rt::Canvas& screen, const std::vector<rt::Rect>& changed) {
    if (changed.empty()) return;
    cairo_surface_t* drawn = CairoCanvas::of(screen).surface();
    // Cairo may hold drawing back until it is flushed, and the pixels are read directly below.
    cairo_surface_flush(drawn);
    const unsigned char* pixels = cairo_image_surface_get_data(drawn);
    const int stride = cairo_image_surface_get_stride(drawn);
    const auto upload = [&](const SDL_Rect& part) {
        SDL_UpdateTexture(texture_, &part, pixels + (part.y * stride) + (part.x * 4), stride);
    };

    const SDL_Rect whole{0, 0, screen.width(), screen.height()};
    if (fitTexture(screen)) {
        upload(whole);
    } else {
        for (const rt::Rect& rect : changed) {
            const SDL_Rect asked = toSdl(rect);
            // Clipping keeps the offset in `upload` inside Cairo's image when a rectangle reaches
            // past the screen's edge.
            if (SDL_Rect part; SDL_IntersectRect(&asked, &whole, &part)) upload(part);
        }
    }
    // The texture is in pixels and the window may be in points: stretched over the window, it shows 1:1.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Window::setIcon(const rt::Canvas& icon) {
    rt::Bytes pixels = icon.readPixels();
    // SDL makes its own copy of the icon, so the surface and `pixels` may go when this returns.
    SDL_SetWindowIcon(window_, surfaceOver(pixels.data(), icon, SDL_PIXELFORMAT_RGBA32).get());
}

void Window::setCursor(rt::Cursor cursor) {
    // Indexed by the value of `rt::Cursor`, so the order must match that enumeration.
    static constexpr SDL_SystemCursor SHAPES[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                                  SDL_SYSTEM_CURSOR_IBEAM};
    // The new cursor is in use before the old one is freed.
    SDL_Cursor* old = std::exchange(cursor_, SDL_CreateSystemCursor(SHAPES[static_cast<int>(cursor)]));
    SDL_SetCursor(cursor_);
    SDL_FreeCursor(old);
}

void Window::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setTextInput(const std::optional<rt::TextInput>& input) {
    if (!input) return SDL_StopTextInput();
    // The reverse of `toDevice`: at a ratio of 2, a field 100 pixels wide is 50 points wide to
    // SDL.
    const double scale = 1 / pixelRatio();
    const SDL_Rect area = toSdl(rt::Matrix::scaling(scale, scale).map(input->area));
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace host
