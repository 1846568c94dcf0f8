#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace qel {

struct VideoFrame {
    double time = 0;  ///< When it is due, in seconds.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  ///< RGBA, from the bottom row up.
};

/// Reads the pictures of an mp4 file, one after another. A bad file throws a ContentError that names it.
class VideoDecoder {
public:
    explicit VideoDecoder(std::filesystem::path file);
    ~VideoDecoder();

    /// Keeps FFmpeg from writing its own complaints to the terminal.
    static void Silence();

    /// In seconds, and above zero.
    double length() const { return _length; }

    /// The next picture will be the one that shows at that time.
    void Seek(double seconds);

    /// False at the end.
    bool Read(VideoFrame& frame);

private:
    struct Codec;

    void Require(bool holds, const char* problem) const;
    bool DecodeNext();
    void Convert(VideoFrame& frame);

    std::filesystem::path _file;
    std::unique_ptr<Codec> _codec;
    double _length = 0;
    double _frameLength = 0;
    double _soughtTime = 0;
    bool _mayEnd = false;  ///< Not straight after its start, or a loop would spin.
};

}
