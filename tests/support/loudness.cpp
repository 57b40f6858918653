/*
 * Measures interleaved stereo samples in four ways. `blockPowers` splits the channels, weights
 * them and gives overlapping block powers, from which come the momentary and the integrated
 * loudness. `truePeak` interpolates between the samples, and `loudestHighWindow` sums the upper
 * bins of short Fourier transforms. Each result passes through `decibels`, which takes a power,
 * not an amplitude.
 */
#include "tests/support/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

#include "host/native/mixer.h"

namespace support {
namespace {

constexpr double RATE = host::Mixer::RATE;

double decibels(double power) {
    // The floor makes silence -300 dB instead of minus infinity.
    return 10 * std::log10(std::max(power, 1e-30));
}

// A second-order filter whose coefficients are already divided by the leading feedback one, so `a`
// holds just the other two. The delays start at zero in each call, so channels do not affect each
// other.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;

    std::vector<double> filter(const std::vector<double>& input) const {
        std::vector<double> output(input.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            output[i] = b[0] * input[i] + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
            x2 = std::exchange(x1, input[i]);
            y2 = std::exchange(y1, output[i]);
        }
        return output;
    }
};

/// The weighting's two stages, from their analogue prototypes, at the mixer's rate rather than at 48 kHz.
std::vector<double> kWeighted(std::vector<double> channel) {
    // The tangent bends the frequency beforehand so that the digital filter has its corner where
    // the analogue one has it.
    const auto tangent = [](double frequency) { return std::tan(std::numbers::pi * frequency / RATE); };
    // A shelf of +4 dB above 1.7 kHz, for the head.
    const double k = tangent(1681.974450955533), q = 0.7071752369554196;
    // `high` is an amplitude factor, about 1.585. The shelf's gain is 1 at 0 Hz and `high` at half
    // the sample rate.
    const double high = std::pow(10, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
    const double shelf = 1 + k / q + k * k;
    channel = Biquad{{(high + band * k / q + k * k) / shelf, 2 * (k * k - high) / shelf,
                      (high - band * k / q + k * k) / shelf},
                     {2 * (k * k - 1) / shelf, (1 - k / q + k * k) / shelf}}
                  .filter(channel);
    // A high pass at 38 Hz.
    const double kh = tangent(38.13547087602444), qh = 0.5003270373238773;
    const double pass = 1 + kh / qh + kh * kh;
    // The coefficients 1, -2, 1 add up to zero, so a constant offset in the signal is removed.
    return Biquad{{1, -2, 1}, {2 * (kh * kh - 1) / pass, (1 - kh / qh + kh * kh) / pass}}.filter(channel);
}

std::array<std::vector<double>, 2> channels(std::span<const float> stereo) {
    std::array<std::vector<double>, 2> split;
    // A last sample without a partner is dropped.
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        split[0].push_back(stereo[i]);
        split[1].push_back(stereo[i + 1]);
    }
    return split;
}

/// The power of each 400 ms block, summed over the channels, stepped by 100 ms. A stream shorter than a
/// block is heard as if silence followed it.
std::vector<double> blockPowers(std::span<const float> stereo) {
    constexpr auto BLOCK = static_cast<std::size_t>(RATE * 0.4), HOP = BLOCK / 4;
    std::vector<double> powers;
    for (auto& channel : channels(stereo)) {
        // The padding ensures at least one block even for an empty stream, which
        // `loudestMomentary` needs to dereference its maximum. Longer channels keep their length,
        // and a tail that fills no block is left out.
        channel.resize(std::max(channel.size(), BLOCK));
        const std::vector<double> weighted = kWeighted(std::move(channel));
        std::size_t block = 0;
        for (std::size_t start = 0; start + BLOCK <= weighted.size(); start += HOP, ++block) {
            double sum = 0;
            for (std::size_t i = start; i < start + BLOCK; ++i) sum += weighted[i] * weighted[i];
            // The first channel creates the entries; the second, of equal length, adds to them.
            if (powers.size() <= block) powers.push_back(0);
            powers[block] += sum / BLOCK;
        }
    }
    return powers;
}

double lufs(double power) {
    // The offset makes up for the gain that the weighting has near 1 kHz.
    return -0.691 + decibels(power);
}

double meanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (const double power : powers) {
        if (lufs(power) > gate) sum += power, ++count;
    }
    // When no block passes the gate the power is 0, which `lufs` turns into about -300.7.
    return count ? sum / static_cast<double>(count) : 0;
}

/// The discrete Fourier transform in place, of a length that is a power of two.
void transform(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    // Puts the values in bit-reversed order, with `j` counting from the top bit down: for size 8,
    // index 1 swaps with 4 and 3 with 6. The test `i < j` swaps each pair once, not back again.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const auto turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> twiddle = 1;
            for (std::size_t i = 0; i < length / 2; ++i, twiddle *= turn) {
                const auto odd = twiddle * values[start + i + length / 2];
                // The difference must be stored first, since the next line overwrites the value it
                // needs.
                values[start + i + length / 2] = values[start + i] - odd;
                values[start + i] += odd;
            }
        }
    }
}

}  // namespace

double loudestMomentary(std::span<const float> stereo) {
    const std::vector<double> powers = blockPowers(stereo);
    return lufs(*std::ranges::max_element(powers));
}

double integratedLoudness(std::span<const float> stereo) {
    const std::vector<double> powers = blockPowers(stereo);
    // The inner mean sets the second gate. With as many blocks at -20 as at -50 LUFS, it is about
    // -23, the gate is -33, the quiet blocks drop out and the result is -20.
    return lufs(meanAbove(powers, lufs(meanAbove(powers, -70)) - 10));
}

double truePeak(std::span<const float> stereo) {
    // A windowed sinc of 48 taps for each of the four phases.
    constexpr std::size_t PHASES = 4, HALF = 24, TAPS = 2 * HALF;
    std::array<std::array<double, TAPS>, PHASES> kernels{};
    for (std::size_t phase = 0; phase < PHASES; ++phase) {
        for (std::size_t tap = 0; tap < TAPS; ++tap) {
            // The distance from a tap to the interpolated point, in samples. In phase 0 it is 0 at
            // tap 23 and whole elsewhere, where the sinc vanishes, so that phase gives back the
            // samples themselves.
            const double x = static_cast<double>(tap + 1) - HALF - static_cast<double>(phase) / PHASES;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / HALF);
            kernels[phase][tap] =
                x == 0 ? 1 : window * std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        }
    }
    double peak = 0;
    for (auto& channel : channels(stereo)) {
        // Silence on either side, so that every sum has all its taps.
        channel.insert(channel.begin(), HALF - 1, 0);
        // With 23 zeros before and 24 after, n samples give n positions, and tap 23 of position i
        // lies on sample i.
        channel.resize(channel.size() + HALF, 0);
        for (std::size_t i = 0; i + TAPS <= channel.size(); ++i) {
            for (const auto& kernel : kernels) {
                double sum = 0;
                for (std::size_t tap = 0; tap < TAPS; ++tap) sum += kernel[tap] * channel[i + tap];
                peak = std::max(peak, std::abs(sum));
            }
        }
    }
    // `peak` is an amplitude, so the decibels of a power are doubled: 0.5 gives about -6 dBFS.
    return 2 * decibels(peak);
}

double loudestHighWindow(std::span<const float> stereo) {
    // 10 ms in a Hann window, padded for the transform.
    constexpr std::size_t SIZE = 441, HOP = SIZE / 2, PADDED = 512;
    // Rounds up to the first bin not below 12 kHz: at 44,100 Hz, 139.3 becomes 140.
    constexpr std::size_t LOWEST = (12000 * PADDED + host::Mixer::RATE - 1) / host::Mixer::RATE;
    std::array<double, SIZE> window{};
    double windowPower = 0;
    for (std::size_t i = 0; i < SIZE; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / SIZE);
        windowPower += window[i] * window[i];
    }
    double loudest = 0;
    std::vector<std::complex<double>> spectrum(PADDED);
    for (const auto& channel : channels(stereo)) {
        // A channel shorter than one window adds nothing, so a very short stream reads as silence.
        for (std::size_t start = 0; start + SIZE <= channel.size(); start += HOP) {
            // The transform works in place, so the padding after the 441 samples must be zeroed
            // again for each window.
            std::ranges::fill(spectrum, 0);
            for (std::size_t i = 0; i < SIZE; ++i) spectrum[i] = window[i] * channel[start + i];
            transform(spectrum);
            double power = 0;
            for (std::size_t bin = LOWEST; bin <= PADDED / 2; ++bin) power += std::norm(spectrum[bin]);
            // Both halves of the spectrum, over the window's own power: the mean square of what lies above.
            loudest = std::max(loudest, 2 * power / (windowPower * PADDED));
        }
    }
    return decibels(loudest);
}

}  // namespace support
