/*
 * Shapes text with HarfBuzz and turns it into one path. The text is cut into runs whose characters
 * share a face, and a single pen passes through them, so a run starts where the one before it
 * ended. Measuring goes the same way with no outline to fill, which keeps widths and drawing in
 * agreement. The faces and the glyph outlines they gather are statics with no lock around them, so
 * calls belong on one thread.
 */
#include "host/cairo/lettering.h"

#include <hb.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "embedded/fonts.h"
#include "runtime/data/bundle.h"
#include "runtime/data/text.h"

#if !HB_VERSION_ATLEAST(7, 0, 0)
// Older HarfBuzz has the same call under its former name.
#define hb_font_draw_glyph hb_font_get_glyph_shape
#endif

namespace host {

namespace {

rt::Path& pathOf(void* data) {
    return *static_cast<rt::Path*>(data);
}

// The outline is in font units, with y pointing up. No quadratic callback is set, because HarfBuzz
// then passes such curves to the cubic one.
rt::Path drawGlyph(hb_font_t* font, hb_codepoint_t glyph) {
    using Pen = hb_draw_funcs_t;
    using State = hb_draw_state_t;
    // These lambdas capture nothing, so that they convert to the plain function pointers HarfBuzz
    // takes; the path reaches them as draw data.
    const auto move = [](Pen*, void* path, State*, float x, float y, void*) { pathOf(path).moveTo({x, y}); };
    const auto line = [](Pen*, void* path, State*, float x, float y, void*) { pathOf(path).lineTo({x, y}); };
    const auto cubic = [](Pen*, void* path, State*, float x1, float y1, float x2, float y2, float x, float y,
                          void*) {
        pathOf(path).cubicTo({x1, y1}, {x2, y2}, {x, y});
    };
    const auto close = [](Pen*, void* path, State*, void*) { pathOf(path).close(); };

    const std::unique_ptr<Pen, decltype(&hb_draw_funcs_destroy)> pen(hb_draw_funcs_create(),
                                                                     hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(pen.get(), move, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), cubic, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen.get(), close, nullptr, nullptr);
    rt::Path path;
    hb_font_draw_glyph(font, glyph, pen.get(), &path);
    return path;
}

class Face {
public:
    explicit Face(const std::string& fileName) : font_(open(fileName), hb_font_destroy) {}

    bool has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
    }

    /// Moves `pen` past the run, and adds its outline to `outline` if there is one.
    void set(std::u32string_view run, double size, rt::Point& pen, rt::Path* outline) {
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                hb_buffer_destroy);
        const int length = static_cast<int>(run.size());
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), length, 0,
                            length);
        // Shaping needs a direction and a script, guessed here from the run's characters. Glyphs
        // of a right-to-left run also come out in visual order, so the pen can go on moving right.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font_.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        // A new HarfBuzz font measures in font units. With 1000 units to the em and size 20 the
        // scale is 0.02, so an advance of 600 moves the pen by 12.
        const double scale = size / hb_face_get_upem(hb_font_get_face(font_.get()));
        for (unsigned i = 0; i < count; ++i) {
            if (outline) {
                const rt::Point at = pen + rt::Point{places[i].x_offset * scale, -places[i].y_offset * scale};
                // After shaping, `codepoint` is a glyph index and no longer a character. The
                // negative scale turns the font's upward y into the canvas's downward one.
                outline->append(glyph(glyphs[i].codepoint), {scale, 0, 0, -scale, at.x, at.y});
            }
            pen.x += places[i].x_advance * scale;
        }
    }

private:
    static hb_font_t* open(const std::string& fileName) {
        const std::string_view file = rt::asText(rt::readBundle(embedded::fonts()).at(fileName));
        // The blob points at the bytes without copying them, so they must stay in place as long as
        // the font lives.
        hb_blob_t* blob = hb_blob_create(file.data(), static_cast<unsigned>(file.size()),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        hb_font_t* font = hb_font_create(face);
        // The font keeps the face and the face keeps the blob, so giving up these two references
        // leaves the font as the one thing to destroy.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return font;
    }

    // A glyph is drawn once at font scale and serves every size. The reference survives later
    // insertions, since an unordered map does not move its elements.
    const rt::Path& glyph(hb_codepoint_t id) {
        const auto [entry, isNew] = glyphs_.try_emplace(id);
        if (isNew) entry->second = drawGlyph(font_.get(), id);
        return entry->second;
    }

    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font_;
    std::unordered_map<hb_codepoint_t, rt::Path> glyphs_;
};

// The fallback faces are opened when a character first needs them. They are returned without
// asking whether they have it; a character they lack is shaped as the font's missing glyph.
// Callers compare the faces by address.
Face& faceFor(char32_t character, bool bold) {
    static std::array main{Face("Comfortaa-Regular.ttf"), Face("Comfortaa-Bold.ttf")};
    if (main[bold].has(character)) return main[bold];
    static std::array fallback{Face("DejaVuSans.ttf"), Face("DejaVuSans-Bold.ttf")};
    return fallback[bold];
}

rt::Point setText(std::string_view text, const rt::Font& font, rt::Point pen, rt::Path* outline) {
    const std::u32string characters = rt::toCodePoints(text);
    // If the main face lacks only B, "AABC" is set as "AA", "B" and "C". A run has at least one
    // character, so the loop advances; empty text leaves the pen where it was.
    for (std::u32string_view rest = characters; !rest.empty();) {
        Face& face = faceFor(rest.front(), font.bold);
        std::size_t length = 1;
        while (length < rest.size() && &faceFor(rest[length], font.bold) == &face) ++length;
        face.set(rest.substr(0, length), font.size, pen, outline);
        rest.remove_prefix(length);
    }
    return pen;
}

}  // namespace

rt::Path textOutline(std::string_view text, const rt::Font& font, rt::Point origin) {
    rt::Path outline;
    setText(text, font, origin, &outline);
    return outline;
}

double textAdvance(std::string_view text, const rt::Font& font) {
    return setText(text, font, {}, nullptr).x;
}

}  // namespace host
