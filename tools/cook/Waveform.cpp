/*
 * Loads a whole mono sound into memory and writes one back scaled to a chosen peak, with
 * libsndfile doing the coding. Write checks the peak and the samples before it opens the output,
 * so a sound rejected there leaves an earlier file as it was.
 */
#include "cook/Waveform.h"

#include "engine/data/ContentError.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>

namespace qel {

Waveform Waveform::Read(const std::filesystem::path& file)
{
    SndfileHandle in(file.c_str());
    if (in.error() || in.channels() != 1)
        throw ContentError("no mono sound was made");
    Waveform wave{in.samplerate(), std::vector<float>(size_t(in.frames()))};
    in.read(wave.samples.data(), in.frames());
    return wave;
}

void Waveform::Write(const std::filesystem::path& file, float peak) const
{
    // Compression can overshoot a little.
    if (!(peak > 0 && peak <= 0.9f))
        throw ContentError("a sound's peak must be above 0 and at most 0.9");
    float loudest = 0;
    for (const float sample : samples) {
        // A NaN would slip past std::max, as comparisons with it are false, so it is caught here.
        if (!std::isfinite(sample))
            throw ContentError("this sound grows without bounds");
        loudest = std::max(loudest, std::abs(sample));
    }
    // Also keeps the scaling below from dividing by zero.
    if (loudest == 0)
        throw ContentError("this sound is silent");

    const int format = file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle out(file.c_str(), SFM_WRITE, format, 1, sampleRate);

    // In blocks, because the Vorbis encoder puts all that it is given on the stack.
    std::array<float, 4096> block;
    for (auto next = samples.begin(); next != samples.end();) {
        // The last block may be short: 10000 samples go out as 4096, 4096 and 1808.
        const sf_count_t count = std::min(std::ssize(block), samples.end() - next);
        std::transform(next, next + count, block.begin(), [&](float sample) { return sample / loudest * peak; });
        if (out.write(block.data(), count) != count)
            throw ContentError(file, "cannot be written");
        next += count;
    }
}

}
