/*
 * Builds 16-bit mono WAV data in memory from a function of time, and measures how loud an
 * interleaved stereo recording is on each side.
 */
#include "support/Sounds.h"

#include "engine/math/Scalar.h"
#include "engine/sound/Audio.h"

namespace qel {

std::string WavFile(double seconds, FunctionRef<double(double)> sample)
{
    constexpr int kRate = Audio::kSampleRate;
    const auto frames = int(std::lround(seconds * kRate));
    std::string bytes;
    // Appends the raw bytes of each value, so the argument types set the field widths: a plain int
    // takes four bytes, an int16_t two.
    const auto put = [&](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    bytes += "RIFF";
    // The size counts what follows it: 36 bytes of headers and two for each frame, so 100 frames
    // give 236.
    put(36 + 2 * frames);
    bytes += "WAVEfmt ";
    put(16, int16_t(1), int16_t(1), kRate, 2 * kRate, int16_t(2), int16_t(16));
    bytes += "data";
    put(2 * frames);
    for (int frame = 0; frame < frames; ++frame)
        put(int16_t(32767 * sample(double(frame) / kRate)));
    return bytes;
}

std::string ToneFile(double seconds, double hertz)
{
    return WavFile(seconds, [&](double time) { return 0.25 * std::sin(2 * std::numbers::pi * hertz * time); });
}

Loudness Loudness::Of(const std::vector<float>& recording)
{
    double energy[2] = {};
    for (size_t i = 0; i < recording.size(); ++i)
        energy[i % 2] += recording[i] * recording[i];
    // At least one, so that an empty recording gives zero loudness, not a division by zero.
    const auto frames = double(std::max<size_t>(1, recording.size() / 2));
    return {float(std::sqrt(energy[0] / frames)), float(std::sqrt(energy[1] / frames))};
}

}
