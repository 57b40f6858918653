#pragma once

#include <span>

// Loudness as broadcasters measure it (K-weighted, in LUFS), and what a listener hears as a click. Every
// stream here is pairs of left and right samples at the mixer's rate.
namespace support {

/// The loudest 400 ms, as a momentary meter shows it, stepped by 100 ms.
double loudestMomentary(std::span<const float> stereo);
/// Over the 400 ms blocks above -70 LUFS and no more than 10 LU under their mean.
double integratedLoudness(std::span<const float> stereo);
/// In dBFS, between the samples too, from four times as many.
double truePeak(std::span<const float> stereo);
/// In dBFS: the most energy above 12 kHz that a 10 ms Hann window holds, in either channel, against a
/// full-scale square wave. The windows overlap by half.
double loudestHighWindow(std::span<const float> stereo);

}  // namespace support
