/*
 * Measures how long two PNG readers take to turn down files whose data inflates far past the rows
 * of a 516x330 picture. Both readers get the same two files, one moderately and one enormously
 * oversized, and the slowest of several tries is held against the target, so a single slow refusal
 * is enough to miss it.
 */
#include <ctime>

#include "host/cairo/image_files.h"
#include "portal/picture.h"
#include "tests/bench/bench.h"
#include "tests/support/inflating_png.h"

namespace bench {
namespace {

double processorMilliseconds() {
    timespec now{};
    // Processor time of this thread alone: waiting for other processes does not count, but neither
    // would work that a reader moved to another thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The longest of three tries.
template <class Read>
double slowestRead(const rt::Bytes& file, Read read) {
    double slowest = 0;
    for (int run = 0; run < 3; ++run) {
        const double start = processorMilliseconds();
        if (read(file)) std::fputs("A picture that inflates past its rows was taken.\n", stderr);
        slowest = std::max(slowest, processorMilliseconds() - start);
    }
    return slowest;
}

}  // namespace

void measurePictures(Rig& /*rig*/, Report& report) {
    using support::inflatingPng;
    const rt::Bytes dense = inflatingPng(516, 330, support::rowsSize(4096, 4096));
    // 7 * 2^30 is 7516192768 bytes, more than 32 bits hold, so the shift has to be done in a
    // 64-bit type.
    const rt::Bytes huge = inflatingPng(516, 330, std::uint64_t{7} << 30);
    const auto asAvatar = [](const rt::Bytes& file) {
        return portal::Picture::fromPng(file, {516, 330}, {516, 330}).has_value();
    };
    const auto inTheProgram = [](const rt::Bytes& file) { return host::readImageFile(file).has_value(); };
    report.atMost("Refusing an avatar with 4096x4096 worth of data (65 KB)", slowestRead(dense, asAvatar), 50,
                  "ms");
    report.atMost("Refusing an avatar whose data inflates to 7 GiB (7.3 MB)", slowestRead(huge, asAvatar), 50,
                  "ms");
    report.atMost("The program refusing the first of them", slowestRead(dense, inTheProgram), 50, "ms");
    report.atMost("The program refusing the second", slowestRead(huge, inTheProgram), 50, "ms");
}

}  // namespace bench
