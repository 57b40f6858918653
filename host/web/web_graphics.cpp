/*
 * Draws on canvases that the script holds and that are known here by number. Drawing calls hand
 * plain numbers and pointers into memory to the imports; a path is traced first and then clipped,
 * filled or stroked, since those imports take no path themselves. Encoding and decoding pictures
 * goes over the bridge instead. Decoding takes one or two requests and ends in `done`, with null
 * for a refused picture.
 */
#include "host/web/web_graphics.h"

#include "host/web/bridge.h"
#include "host/web/imports.h"
#include "runtime/data/error.h"
#include "runtime/data/png_rows.h"

namespace host {

namespace {

// A field added to either type would shift the numbers that `setTransform` and `trace` pass by
// pointer.
static_assert(sizeof(rt::Point) == 2 * sizeof(double) && sizeof(rt::Matrix) == 6 * sizeof(double),
              "The script reads these as rows of numbers.");

/// The matrix, the start, the end and the radius; then an offset, a colour and an alpha for each stop.
std::vector<double> numbersOf(const rt::Gradient& gradient) {
    const rt::Matrix& m = gradient.matrix;
    std::vector<double> numbers{m.a, m.b, m.c, m.d, m.tx, m.ty};
    numbers.insert(numbers.end(),
                   {gradient.start.x, gradient.start.y, gradient.end.x, gradient.end.y, gradient.radius});
    for (const rt::Gradient::Stop& stop : gradient.stops) {
        // The first 11 numbers are fixed, so two stops give 11 + 2 * 3 = 17, and the length tells
        // the script how many stops there are. A double holds the 32-bit colour exactly.
        numbers.insert(numbers.end(), {stop.offset, static_cast<double>(stop.color.rgb), stop.color.alpha});
    }
    return numbers;
}

}  // namespace

WebCanvas::~WebCanvas() {
    // The canvas in the page was not created through `createCanvas`, and it must outlast the
    // objects that stand for it.
    if (id_ != SCREEN) web_releaseCanvas(id_);
}

void WebCanvas::save() {
    web_save(id_);
}

void WebCanvas::restore() {
    web_restore(id_);
}

void WebCanvas::setTransform(const rt::Matrix& matrix) {
    web_setTransform(id_, &matrix.a);
}

void WebCanvas::trace(const rt::Path& path) {
    // Just the verbs are counted; how many points belong to each has to follow from its kind.
    web_trace(id_, path.verbs().data(), path.verbs().size(), path.points().data());
}

void WebCanvas::clip(const rt::Path& path) {
    trace(path);
    web_clip(id_);
}

void WebCanvas::fill(const rt::Path& path, const rt::Paint& paint, rt::FillRule rule) {
    trace(path);
    const bool evenOdd = rule == rt::FillRule::EvenOdd;
    if (const auto* color = std::get_if<rt::Color>(&paint))
        return web_fill(id_, color->rgb, color->alpha, evenOdd);
    // Throws for a paint that is neither a colour nor a gradient, so a third kind would need its
    // own case here.
    const auto& gradient = std::get<rt::Gradient>(paint);
    const std::vector<double> numbers = numbersOf(gradient);
    web_fillGradient(id_, numbers.data(), numbers.size(), gradient.radial, evenOdd);
}

// Draws nothing for a width that is zero, negative or not a number: the negated test catches all
// three.
void WebCanvas::stroke(const rt::Path& path, const rt::Stroke& stroke) {
    // A canvas would keep its previous width.
    if (!(stroke.width > 0)) return;
    trace(path);
    web_stroke(id_, stroke.color.rgb, stroke.color.alpha, stroke.width, static_cast<int>(stroke.cap),
               static_cast<int>(stroke.join), stroke.dashes.data(), stroke.dashes.size());
}

void WebCanvas::drawText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color,
                         double outlineWidth) {
    web_drawText(id_, text.data(), text.size(), font.size, font.bold, origin.x, origin.y, color.rgb,
                 color.alpha, outlineWidth);
}

void WebCanvas::drawCanvas(const rt::Canvas& source, double alpha) {
    web_drawCanvas(id_, idOf(source), alpha);
}

void WebCanvas::drawTinted(const rt::Canvas& source, double alpha, rt::Color tint) {
    web_drawTinted(id_, idOf(source), alpha, tint.rgb, tint.alpha);
}

void WebCanvas::tint(rt::Color color) {
    web_tint(id_, color.rgb, color.alpha);
}

std::size_t WebCanvas::rowBytes() const {
    // Four bytes a pixel, so a canvas 100 wide has rows of 400 bytes.
    return static_cast<std::size_t>(width_) * 4;
}

rt::Bytes WebCanvas::readRows(int top, int count) const {
    // Comes before the size is computed, where a negative count would turn into a huge one. In a
    // picture 50 high, 10 rows from row 40 pass and 11 do not.
    if (top < 0 || count < 0 || top + count > height_) throw rt::Error("the rows are not in the picture");
    rt::Bytes pixels(rowBytes() * static_cast<std::size_t>(count));
    // A browser refuses an empty band.
    if (count > 0) web_readPixels(id_, top, count, pixels.data());
    return pixels;
}

void WebCanvas::writeRows(int top, rt::ByteView pixels) {
    // At a width of 100, 1200 bytes make 3 rows, while 1250 leave a rest of 50 and are refused.
    const auto count = static_cast<int>(pixels.size() / rowBytes());
    if (pixels.size() % rowBytes() != 0 || top < 0 || top + count > height_)
        throw rt::Error("the pixels do not fit the picture");
    if (count > 0) web_writePixels(id_, top, count, pixels.data());
}

std::shared_ptr<rt::Canvas> WebGraphics::createCanvas(int width, int height) {
    const int id = web_createCanvas(width, height);
    // A negative number means that no canvas was made.
    if (id < 0) throw rt::Error("the picture is too large");
    return std::make_shared<WebCanvas>(id, width, height);
}

bool WebGraphics::prepareCanvas(int width, int height) {
    return web_prepareCanvas(width, height);
}

double WebGraphics::measureText(std::string_view text, const rt::Font& font) {
    return web_measureText(text.data(), text.size(), font.size, font.bold);
}

void WebGraphics::decodeImage(rt::Bytes file, std::function<void(std::shared_ptr<rt::Canvas>)> done) {
    // Moving the buffer into the lambda below leaves its storage where it is, so this view still
    // holds when the request is sent.
    const rt::ByteView bytes = file;
    // Asked once the script has found the size acceptable, which bounds the inflating. The browser would show
    // a picture whose data goes on past its rows, which the other hosts refuse. The script inflates the data
    // over turns, as it unpacks a module: at once, a large picture would hold up the page.
    auto decoded = [file = std::move(file), done = std::move(done)](const js::Outcome& outcome) {
        if (!outcome.error.empty()) return done(nullptr);
        const rt::Value& image = outcome.value;
        // Takes ownership of the canvas the script has made, so that a refusal further down
        // releases it.
        auto canvas =
            std::make_shared<WebCanvas>(image["id"].toInt(), image["width"].toInt(), image["height"].toInt());
        // Other formats are finished here; just a PNG goes through the second request.
        if (!rt::asText(file).starts_with("\x89PNG")) return done(std::move(canvas));
        const std::optional<rt::PngImageData> data = rt::pngImageData(file);
        if (!data) return done(nullptr);
        // The inflated rows are not used: whether the outcome carries an error decides if the
        // canvas is handed on.
        js::request("inflatesWithin", {data->rowsSize}, data->compressed,
                    [canvas = std::move(canvas), done](const js::Outcome& inflated) {
                        done(inflated.error.empty() ? canvas : nullptr);
                    });
    };
    js::request("decodeImage", {MAX_SIDE, MAX_PIXELS}, bytes, std::move(decoded));
}

void WebGraphics::settle() {
    web_settle();
}

rt::Bytes WebGraphics::encodePng(const rt::Canvas& canvas) {
    return js::call("encodeImage", {WebCanvas::idOf(canvas), "image/png", 1}).bytes();
}

rt::Bytes WebGraphics::encodeJpeg(const rt::Canvas& canvas, int quality) {
    // Quality counts to 100 here and to 1 in the script, so 85 becomes 0.85.
    return js::call("encodeImage", {WebCanvas::idOf(canvas), "image/jpeg", quality / 100.0}).bytes();
}

}  // namespace host
