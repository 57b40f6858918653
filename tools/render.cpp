// Draws a symbol of an art library to a PNG, or checks that all of its symbols load.

#include <cstdio>
#include <filesystem>

#include "host/headless/headless_host.h"
#include "host/native/files.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"
#include "runtime/display/bitmap.h"
#include "runtime/media/library.h"

namespace {

constexpr const char* USAGE = R"(usage: fernquill-render [OPTIONS] FOLDER... CLASS OUT.png
       fernquill-render --check FOLDER...

The folders (or single files) together are the library.

  --scale N          pixels to a unit (2)
  --frame N|LABEL    the symbol's frame (1)
  --background RGB   six hexadecimal digits (transparent)
  --stage            show the stage's area instead of the symbol's bounds
  --area X,Y,W,H     show that area instead of the symbol's bounds
  --check            load and draw every symbol, and report those that fail
)";

// A default Options has no operands, and run() answers that with the usage text. parseOptions()
// relies on this to reject a command line.
struct Options {
    double scale = 2;
    std::string frame = "1";
    rt::Color background{0, 0};
    std::optional<rt::Rect> area{};
    bool check = false;
    std::vector<std::string> operands;
};

Options parseOptions(const std::vector<std::string>& words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator, so the value is consumed and the loop goes on after it.
        // The word is taken whatever it looks like, even if it starts with "--".
        const auto value = [&] {
            if (word + 1 == words.end()) throw rt::Error(*word + " needs a value");
            return *++word;
        };
        if (*word == "--scale") {
            options.scale = rt::Value(value()).toNumber();
        } else if (*word == "--frame") {
            options.frame = value();
        } else if (*word == "--background") {
            const std::string digits = value();
            // The bool from starts_with serves as the index 0 or 1, which drops a leading '#':
            // both "#ff8000" and "ff8000" become "0xff8000".
            options.background = {
                static_cast<std::uint32_t>(rt::Value("0x" + digits.substr(digits.starts_with('#'))).toInt())};
        } else if (*word == "--stage") {
            // Shares its field with --area, so the later of the two on the command line wins.
            options.area = {0, 0, rt::Stage::DESIGN_WIDTH, rt::Stage::DESIGN_HEIGHT};
        } else if (*word == "--area") {
            const rt::Value sides = rt::split(value(), ",");
            options.area = {sides[0].toNumber(), sides[1].toNumber(), sides[2].toNumber(),
                            sides[3].toNumber()};
        } else if (*word == "--check") {
            options.check = true;
        } else if (word->starts_with("--")) {
            // Drops everything parsed so far; the empty operands make run() print the usage and
            // return 2.
            return {};
        } else {
            options.operands.push_back(*word);
        }
    }
    return options;
}

/// Packs the files as the build does.
rt::Bytes bundleOf(std::span<const std::string> paths) {
    std::string bundle;
    const auto add = [&](const std::filesystem::path& file) {
        const auto content = host::readFile(file);
        if (!content) throw rt::Error("there is no " + file.string());
        // Each entry is name, size and raw bytes: a.txt holding "hello" becomes "a.txt\n5\nhello".
        // Nothing follows the bytes, so the size alone marks where the next name starts. The
        // folder is not kept, so equal names from two folders give two entries with one name.
        bundle += file.filename().string() + '\n' + std::to_string(content->size()) + '\n';
        bundle += rt::asText(*content);
    };
    for (const std::string& path : paths) {
        if (!std::filesystem::is_directory(path)) {
            add(path);
            continue;
        }
        // Goes one level deep, in an order the standard leaves unspecified.
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file()) add(entry.path());
        }
    }
    return rt::toBytes(bundle);
}

rt::BitmapData draw(host::HeadlessHost& headless, rt::Library& library, const std::string& className,
                    const Options& options) {
    const auto symbol = library.create(className);
    if (!symbol) throw rt::Error("there is no symbol " + className);
    // A label is tried before a number, so a frame labelled "3" wins over the third frame.
    if (!symbol->gotoAndStop(options.frame) && !symbol->gotoAndStop(rt::Value(options.frame).toInt())) {
        throw rt::Error(className + " has no frame " + options.frame);
    }
    // Pictures are decoded on a later turn.
    headless.advance(0);

    const rt::Matrix zoom = rt::Matrix::scaling(options.scale, options.scale);
    // Area is in pixels from here on. The margin applies to the symbol's own bounds only and is
    // added before scaling, so it grows with the scale. Rounding outwards keeps partly covered
    // pixels: 1,1,10,10 at scale 0.25 spans 0.25 to 2.75, which gives 0 to 3.
    const rt::Rect area = zoom.map(options.area.value_or(symbol->localBounds().inflated(2))).roundedOut();
    // Must come before the casts below, as converting a double beyond int's range is undefined.
    if (!rt::BitmapData::fits(area.width, area.height))
        throw rt::Error(className + " does not fit a picture");
    rt::BitmapData picture(static_cast<int>(area.width), static_cast<int>(area.height), options.background);
    // Scales first, then shifts, because area.x and area.y are already scaled.
    picture.draw(*symbol, rt::Matrix::translation(-area.x, -area.y) * zoom);
    return picture;
}

int check(host::HeadlessHost& headless, const Options& options) {
    rt::Library library(bundleOf(options.operands));
    const auto names = library.symbolNames();
    int failures = 0;
    for (const std::string& name : names) {
        try {
            // Uses the default frame, background and bounds whatever the command line says; the
            // picture itself is discarded.
            draw(headless, library, name, {.scale = 0.25, .operands = {}});
        } catch (const rt::Error& error) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
            ++failures;
        }
    }
    std::printf("%zu symbols, %d failed\n", names.size(), failures);
    return failures == 0 ? 0 : 1;
}

int run(const Options& options) {
    host::HeadlessHost headless;
    const std::span operands(options.operands);
    if (options.check && !operands.empty()) return check(headless, options);
    if (operands.size() < 3) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    // The last two operands are the class and the output: "a b Hero out.png" packs a and b.
    rt::Library library(bundleOf(operands.first(operands.size() - 2)));
    const std::string& className = operands[operands.size() - 2];
    // Drawing and encoding finish before the write starts, so a symbol that fails leaves an
    // existing output file as it was.
    host::writeFile(operands.back(), draw(headless, library, className, options).encodePng());
    return 0;
}

}  // namespace

// Returns 0 on success, 1 for an exception or a failed check, and 2 for the usage text.
int main(int count, char** words) {
    try {
        return run(parseOptions({words + 1, words + count}));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fernquill-render: %s\n", error.what());
        return 1;
    }
}
