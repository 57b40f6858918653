/*
 * Draws a display object into a bitmap, and hands bitmaps to the host to be saved or printed.
 * Capturing and printing share render and captureSize, so both round sizes alike. Saving takes a
 * bitmap made beforehand and picks its path by whether the program is installed.
 */
#include "engine/picture_output.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_global.h"
#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

constexpr rt::Color BLACK{0x000000};
constexpr rt::Color WHITE{0xFFFFFF};
constexpr int JPEG_QUALITY = 80;
constexpr double PRINTED_PIXELS_PER_POINT = 3;

std::shared_ptr<rt::BitmapData> render(const rt::DisplayObject& picture, const rt::Matrix& matrix,
                                       rt::Point size, rt::Color background) {
    auto bitmap = std::make_shared<rt::BitmapData>(rt::toInt32(size.x), rt::toInt32(size.y), background);
    bitmap->draw(picture, matrix);
    return bitmap;
}

}  // namespace

// Rounds to whole pixels, halves upwards: an area of 101 by 50 at scale 0.5 becomes 51 by 25.
rt::Point captureSize(rt::Point area, double scale) {
    return {rt::roundHalfUp(area.x * scale), rt::roundHalfUp(area.y * scale)};
}

std::shared_ptr<rt::BitmapData> capturePicture(const rt::DisplayObject& picture, rt::Point area,
                                               double scale) {
    return render(picture, rt::Matrix::scaling(scale, scale), captureSize(area, scale), BLACK);
}

void savePicture(const rt::BitmapData& picture) {
    rt::Shell& shell = rt::host().shell();
    if (!rt::installed()) {
        const std::string time = rt::numberToText(std::floor(rt::host().epochTime()));
        shell.saveFile(EngineGlobal::game_info().game_name() + "_" + time + ".jpg",
                       picture.encodeJpeg(JPEG_QUALITY));
        return;
    }
    try {
        shell.addToPictureRoll(*picture.canvas());
    } catch (const rt::Error& error) {
        rt::trace(std::string("The picture was not saved: ") + error.what());
    }
}

void printPicture(const rt::DisplayObject& picture, rt::Point area) {
    const std::optional<rt::Paper> paper = rt::host().shell().startPrintJob();
    if (!paper) return;

    // The picture is turned when its orientation differs from the paper's: 600 by 400 on portrait
    // paper is laid out as 400 by 600. A square area counts as portrait.
    const bool turned = (area.x > area.y) != paper->landscape();
    const rt::Point upright = turned ? rt::Point{area.y, area.x} : area;
    // The smaller ratio keeps both sides on the page. For 400 by 600 on 540 by 750 it is min(1.35,
    // 1.25) = 1.25, so a bitmap of 1500 by 2250 pixels is printed at a size of 500 by 750.
    const double fit = std::min(paper->printableWidth / upright.x, paper->height / upright.y);
    const double scale = fit * PRINTED_PIXELS_PER_POINT;
    const rt::Point pixels = captureSize(upright, scale);

    rt::Matrix matrix = rt::Matrix::scaling(scale, scale);
    // Scaling comes first, then the quarter turn, which leaves the picture to the left of the
    // origin; the shift by the bitmap's width brings it back into view.
    if (turned) matrix = rt::Matrix::translation(pixels.x, 0) * rt::Matrix::rotation(90) * matrix;
    try {
        rt::host().shell().printPage(*render(picture, matrix, pixels, WHITE)->canvas(), upright.x * fit,
                                     upright.y * fit);
    } catch (const rt::Error& error) {
        rt::trace(std::string("The picture was not printed: ") + error.what());
    }
}

}  // namespace engine
