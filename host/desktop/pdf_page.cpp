/*
 * Draws a picture onto a one-page PDF with cairo, inside the paper's margins.
 */
#include "host/desktop/pdf_page.h"

#include <cairo-pdf.h>

#include "host/cairo/cairo_canvas.h"
#include "runtime/data/error.h"

namespace host {

void writePdfPage(const std::filesystem::path& file, const rt::Canvas& picture, double width, double height) {
    cairo_surface_t* page = cairo_pdf_surface_create(file.c_str(), PDF_PAPER.width, PDF_PAPER.height);
    cairo_t* context = cairo_create(page);
    // Half of what cannot be printed on: (595 - 523) / 2 = 36 points at the left.
    cairo_translate(context, (PDF_PAPER.width - PDF_PAPER.printableWidth) / 2,
                    (PDF_PAPER.height - PDF_PAPER.printableHeight) / 2);
    cairo_scale(context, width / picture.width(), height / picture.height());
    cairo_set_source_surface(context, CairoCanvas::of(picture).surface(), 0, 0);
    cairo_paint(context);
    // Finishing writes out what is left, so the status must be read after it, and before the
    // destroy calls.
    cairo_surface_finish(page);
    const bool failed = cairo_status(context) || cairo_surface_status(page);
    cairo_destroy(context);
    cairo_surface_destroy(page);
    if (failed) throw rt::Error("cannot write " + file.string());
}

}  // namespace host
