/*
 * Implements the runtime's canvas on a Cairo image surface. Paths are traced into the context and
 * used up by the fill, stroke or clip that follows; text takes the same way as outlines. Whole
 * canvases are drawn as sources, tinted inside a group when needed. Pixels go in and out as plain
 * RGBA, while the surface holds premultiplied words, so `readRows` and `writeRows` convert between
 * the two.
 */
#include "host/cairo/cairo_canvas.h"

#include <algorithm>
#include <cmath>

#include "host/cairo/lettering.h"
#include "runtime/data/error.h"

namespace host {

namespace {

// Joins sharper than about 29 degrees are bevelled, as 1 / sin(29° / 2) is about 4. Cairo's own
// default is 10.
constexpr double MITER_LIMIT = 4;

cairo_t* createContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference, so the surface lives exactly as long as the context
    // does. A surface that failed leaves the context in an error state, which the constructor
    // checks.
    cairo_surface_destroy(surface);
    return context;
}

// Cairo's fields run xx, yx, xy, yy, x0, y0, so `b` lands in yx and `c` in xy.
cairo_matrix_t toCairo(const rt::Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

// The points lie in one flat list, and each verb takes its share: one for a move or a line, three
// for a cubic, none for a close. A path of one each takes 1 + 1 + 3 + 0 = 5 points.
void trace(cairo_t* context, const rt::Path& path) {
    const rt::Point* at = path.points().data();
    for (const rt::Path::Verb verb : path.verbs()) {
        switch (verb) {
            case rt::Path::Verb::Move:
                cairo_move_to(context, at->x, at->y);
                ++at;
                break;
            case rt::Path::Verb::Line:
                cairo_line_to(context, at->x, at->y);
                ++at;
                break;
            case rt::Path::Verb::Cubic:
                cairo_curve_to(context, at[0].x, at[0].y, at[1].x, at[1].y, at[2].x, at[2].y);
                at += 3;
                break;
            case rt::Path::Verb::Close: cairo_close_path(context); break;
        }
    }
}

// Channels go from 0–255 to Cairo's 0–1; alpha is passed on as it is.
void setSource(cairo_t* context, rt::Color color) {
    cairo_set_source_rgba(context, color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0,
                          color.alpha);
}

void setSource(cairo_t* context, const rt::Gradient& gradient) {
    const rt::Point start = gradient.start;
    const rt::Point end = gradient.end;
    // A radial gradient grows from a circle of radius 0 at `start` to one of `radius` at `end`.
    cairo_pattern_t* pattern =
        gradient.radial ? cairo_pattern_create_radial(start.x, start.y, 0, end.x, end.y, gradient.radius)
                        : cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    for (const auto& [offset, color] : gradient.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.red() / 255.0, color.green() / 255.0,
                                          color.blue() / 255.0, color.alpha);
    }
    // Cairo's pattern matrix leads from user space to the pattern, the opposite way to the
    // gradient's own, hence the inverse.
    const cairo_matrix_t toGradient = toCairo(gradient.matrix.inverted());
    cairo_pattern_set_matrix(pattern, &toGradient);
    cairo_set_source(context, pattern);
    // The context keeps its own reference to the pattern.
    cairo_pattern_destroy(pattern);
}

// Cairo refuses any other list, and then draws nothing ever again.
bool areValidDashes(const std::vector<double>& dashes) {
    // An empty list means a solid line. {0, 4} passes, while {0, 0} and {-1, 4} do not.
    if (dashes.empty()) return false;
    const auto [shortest, longest] = std::minmax_element(dashes.begin(), dashes.end());
    return *shortest >= 0 && *longest > 0;
}

// True for a shift by (3, -2), but not for (3.5, 0) or for any scaling, turning or mirroring.
bool isWholePixelShift(cairo_t* context) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
           m.y0 == std::floor(m.y0);
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height) : context_(createContext(width, height), cairo_destroy) {
    // Cairo reports no failure from the creating calls themselves; it is kept as a status in the
    // context. The context is released even when this throws.
    if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) throw rt::Error("the picture is too large");
    cairo_set_miter_limit(context_.get(), MITER_LIMIT);
}

// Replaces the current matrix rather than multiplying into it.
void CairoCanvas::setTransform(const rt::Matrix& matrix) {
    const cairo_matrix_t converted = toCairo(matrix);
    cairo_set_matrix(context_.get(), &converted);
}

// Cairo intersects the new clip with the present one, so only a `restore` widens it again.
void CairoCanvas::clip(const rt::Path& path) {
    trace(context_.get(), path);
    cairo_set_fill_rule(context_.get(), CAIRO_FILL_RULE_WINDING);
    cairo_clip(context_.get());
}

void CairoCanvas::fill(const rt::Path& path, const rt::Paint& paint, rt::FillRule rule) {
    cairo_t* context = context_.get();
    trace(context, path);
    // Picks the `setSource` for a plain colour or for a gradient, whichever the paint holds.
    std::visit([&](const auto& source) { setSource(context, source); }, paint);
    cairo_set_fill_rule(context,
                        rule == rt::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(context);
}

void CairoCanvas::stroke(const rt::Path& path, const rt::Stroke& stroke) {
    // Both tables are indexed by the enumerators' values, so their order must follow that of
    // `rt::Stroke`.
    static constexpr cairo_line_cap_t CAPS[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                                CAIRO_LINE_CAP_SQUARE};
    static constexpr cairo_line_join_t JOINS[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                  CAIRO_LINE_JOIN_BEVEL};
    cairo_t* context = context_.get();
    trace(context, path);
    setSource(context, stroke.color);
    cairo_set_line_width(context, stroke.width);
    cairo_set_line_cap(context, CAPS[static_cast<int>(stroke.cap)]);
    cairo_set_line_join(context, JOINS[static_cast<int>(stroke.join)]);
    // A count of 0 makes the line solid. It is set for each stroke because the context would
    // otherwise keep the dashes of the one before.
    const int dashCount = areValidDashes(stroke.dashes) ? static_cast<int>(stroke.dashes.size()) : 0;
    cairo_set_dash(context, stroke.dashes.data(), dashCount, 0);
    cairo_stroke(context);
}

void CairoCanvas::fillText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color) {
    fill(textOutline(text, font, origin), color, rt::FillRule::NonZero);
}

// Round joins keep sharp corners of the letters from growing spikes.
void CairoCanvas::strokeText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color,
                             double width) {
    stroke(textOutline(text, font, origin),
           {.color = color, .width = width, .join = rt::Stroke::Join::Round});
}

void CairoCanvas::drawCanvas(const rt::Canvas& source, double alpha) {
    cairo_t* context = context_.get();
    cairo_save(context);
    cairo_set_source_surface(context, of(source).surface(), 0, 0);
    // A whole-pixel shift is left bare, which makes it a plain copy. Anything else is resampled, and its
    // edge would blur into the emptiness around the source.
    if (!isWholePixelShift(context)) {
        // Padding repeats the edge pixels outwards without end, so the clip to the source's
        // rectangle must go with it. The closing restore undoes both the clip and the source.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_rectangle(context, 0, 0, source.width(), source.height());
        cairo_clip(context);
    }
    cairo_paint_with_alpha(context, alpha);
    cairo_restore(context);
}

// The group collects the source at full strength and tints it there; `alpha` is applied once, to
// the result. Applied earlier, it would thin the source but not the tint's share of the colour.
void CairoCanvas::drawTinted(const rt::Canvas& source, double alpha, rt::Color tint) {
    cairo_t* context = context_.get();
    cairo_push_group(context);
    drawCanvas(source, 1);
    this->tint(tint);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, alpha);
}

void CairoCanvas::tint(rt::Color color) {
    cairo_t* context = context_.get();
    cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
    setSource(context, color);
    cairo_paint(context);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
}

// A view straight into the surface's memory, valid while the canvas lives. At a width of 10, `top`
// 2 and `count` 3 give the words 20 to 49. The flush completes any drawing Cairo still has
// pending.
std::span<std::uint32_t> CairoCanvas::words(int top, int count) const {
    if (top < 0 || count < 0 || top + count > height()) throw rt::Error("the rows are not in the picture");
    cairo_surface_flush(surface());
    // Rows of 32-bit pixels have no padding.
    const auto rowLength = static_cast<std::size_t>(width());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())) +
                rowLength * static_cast<std::size_t>(top),
            rowLength * static_cast<std::size_t>(count)};
}

rt::Bytes CairoCanvas::readRows(int top, int count) const {
    const auto source = words(top, count);
    rt::Bytes pixels(source.size() * 4);
    std::uint8_t* out = pixels.data();
    for (const std::uint32_t word : source) {
        const std::uint32_t alpha = word >> 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t value = word >> shift & 0xFF;
            // Opaque pixels need no division, and for alpha 0 it would be a division by zero.
            // Otherwise the rounding is to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128.
            const bool plain = alpha == 255 || alpha == 0;
            *out++ = static_cast<std::uint8_t>(plain ? value : (value * 255 + alpha / 2) / alpha);
        }
        *out++ = static_cast<std::uint8_t>(alpha);
    }
    return pixels;
}

void CairoCanvas::writeRows(int top, rt::ByteView pixels) {
    // The number of rows follows from the size: at a width of 10, 120 bytes are 3 rows. A broken
    // row is refused before anything is written.
    const auto rowBytes = static_cast<std::size_t>(width()) * 4;
    if (pixels.size() % rowBytes != 0) throw rt::Error("the pixels do not fit the picture");
    const auto target = words(top, static_cast<int>(pixels.size() / rowBytes));
    const std::uint8_t* in = pixels.data();
    for (std::uint32_t& word : target) {
        const std::uint32_t alpha = in[3];
        // Premultiplies, rounding to nearest: 128 at alpha 128 gives (16384 + 127) / 255 = 64,
        // which `readRows` turns back into 128.
        const auto scaled = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
        word = alpha << 24 | scaled(in[0]) << 16 | scaled(in[1]) << 8 | scaled(in[2]);
        in += 4;
    }
    // Tells Cairo that the memory has changed behind its back.
    cairo_surface_mark_dirty(surface());
}

}  // namespace host
