#pragma once

#include <string_view>

#include "runtime/display/timeline.h"
#include "runtime/geometry/paint.h"
#include "runtime/geometry/path.h"

/// The small languages inside attributes. Each reader throws `Error` on what it does not understand.
namespace rt::svg {

/// Numbers and letters, between which blanks and commas may stand.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool atEnd();
    bool atNumber();
    double number();
    Point point();
    char character();

private:
    std::string_view rest_;
};

double readNumber(std::string_view text);
/// A number, or a percentage as a fraction.
double readFraction(std::string_view text);
std::vector<double> readNumbers(std::string_view text);
Color readColor(std::string_view text);
/// The id in "url(#id)".
std::string readReference(std::string_view text);
Matrix readTransform(std::string_view text);
Path readPathData(std::string_view text);
std::vector<Keyframe> readKeys(std::string_view text);
std::vector<FrameLabel> readLabels(std::string_view text);
int readFrameNumber(std::string_view text);

}  // namespace rt::svg
