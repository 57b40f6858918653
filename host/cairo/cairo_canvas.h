#pragma once

#include <cairo.h>

#include "runtime/platform/canvas.h"

namespace host {

class CairoCanvas final : public rt::Canvas {
public:
    /// Throws `rt::Error` when there is no memory for it.
    CairoCanvas(int width, int height);

    /// Every canvas of a host that draws with Cairo is one.
    static const CairoCanvas& of(const rt::Canvas& canvas) { return static_cast<const CairoCanvas&>(canvas); }
    /// Premultiplied ARGB in native words.
    cairo_surface_t* surface() const { return cairo_get_target(context_.get()); }

    int width() const override { return cairo_image_surface_get_width(surface()); }
    int height() const override { return cairo_image_surface_get_height(surface()); }
    void save() override { cairo_save(context_.get()); }
    void restore() override { cairo_restore(context_.get()); }
    void setTransform(const rt::Matrix& matrix) override;
    void clip(const rt::Path& path) override;
    void fill(const rt::Path& path, const rt::Paint& paint, rt::FillRule rule) override;
    void stroke(const rt::Path& path, const rt::Stroke& stroke) override;
    void fillText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color) override;
    void strokeText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color,
                    double width) override;
    void drawCanvas(const rt::Canvas& source, double alpha) override;
    void drawTinted(const rt::Canvas& source, double alpha, rt::Color tint) override;
    void tint(rt::Color color) override;
    rt::Bytes readRows(int top, int count) const override;
    void writeRows(int top, rt::ByteView pixels) override;

private:
    /// Those of `count` rows from `top` on.
    std::span<std::uint32_t> words(int top, int count) const;

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace host
