#pragma once

#include "engine/system/FunctionRef.h"

#include <string>
#include <vector>

namespace qel {

/// The bytes of a mono WAV file at the engine's sample rate. `sample` is given the time in seconds.
std::string WavFile(double seconds, FunctionRef<double(double)> sample);
std::string ToneFile(double seconds, double hertz = 440);

/// Root mean square.
struct Loudness {
    float left = 0;
    float right = 0;

    /// Of what Audio::TakeRecording gives.
    static Loudness Of(const std::vector<float>& recording);

    float both() const { return (left + right) / 2; }
};

}
