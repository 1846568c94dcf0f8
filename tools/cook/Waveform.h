#pragma once

#include <filesystem>
#include <vector>

namespace qel {

/// A mono sound in the making. Reading and writing throw a ContentError.
struct Waveform {
    static Waveform Read(const std::filesystem::path& file);

    /// As Ogg or WAV, by its extension, and scaled so that the loudest sample is `peak`.
    void Write(const std::filesystem::path& file, float peak) const;

    int sampleRate = 0;
    std::vector<float> samples;
};

}
