/*
 * Opens an mp4 file with FFmpeg and turns its video stream into tightly packed RGBA pictures. The
 * constructor checks the file and sets up the decoder. Read then pulls pictures through
 * DecodeNext, which feeds packets on demand, passes over those that end before the sought time,
 * and converts the one it returns. Seek only jumps to a key frame and leaves the rest of the way
 * to Read. They all share one codec state, so calls must not overlap.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/data/ContentError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

namespace qel {
namespace {

constexpr int kLargestSide = 4096;
constexpr double kShortest = 0.001;

/// Whether the file holds all the packets that its index lists.
bool IsWhole(AVFormatContext& format, AVStream& stream)
{
    // An entry at byte 9000 with 500 bytes needs a file of at least 9500. An empty index asks for
    // entry -1, gets null and counts as not whole.
    const AVIndexEntry* last = avformat_index_get_entry(&stream, avformat_index_get_entries_count(&stream) - 1);
    return last && last->pos + last->size <= avio_size(format.pb);
}

}

struct VideoDecoder::Codec {
    ~Codec()
    {
        // Each of these accepts null, so this also cleans up when the constructor throws halfway.
        // The stream belongs to the format and goes with it.
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&context);
        avformat_close_input(&format);
    }

    double Seconds(int64_t ticks) const { return double(ticks) * av_q2d(stream->time_base); }

    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* context = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    SwsContext* scaler = nullptr;
    std::pair<AVColorSpace, AVColorRange> colours{AVCOL_SPC_NB, AVCOL_RANGE_NB};  ///< That the scaler was set for.
    std::vector<uint8_t> rows;
};

VideoDecoder::VideoDecoder(std::filesystem::path file) : _file(std::move(file)), _codec(std::make_unique<Codec>())
{
    Codec& codec = *_codec;
    std::error_code ignored;
    Require(is_regular_file(_file, ignored), "there is no such video");

    // Both are fixed, so that neither the name nor the contents can send FFmpeg anywhere else.
    const std::string url = "file:" + _file.string();
    Require(avformat_open_input(&codec.format, url.c_str(), av_find_input_format("mp4"), nullptr) == 0,
            "this is no mp4 video, or it is cut short");

    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(codec.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    Require(index >= 0, "this has no pictures that can be decoded");
    codec.stream = codec.format->streams[index];
    Require(IsWhole(*codec.format, *codec.stream), "this video is cut short");
    _length = codec.Seconds(codec.stream->duration);
    // This is an average: 10 seconds with 250 frames give 0.04. A frame count of zero means
    // unknown, and the 1 keeps it from dividing by zero.
    _frameLength = _length / double(std::max<int64_t>(1, codec.stream->nb_frames));
    // FFmpeg marks an unknown duration with a huge negative number, which fails here too.
    Require(_length >= kShortest, "this video has no length");

    codec.context = avcodec_alloc_context3(decoder);
    Require(codec.context && avcodec_parameters_to_context(codec.context, codec.stream->codecpar) >= 0,
            "this video cannot be decoded");
    codec.context->max_pixels = kLargestSide * kLargestSide;

    // The stream already decodes on a thread of its own. FFmpeg's threads would start with every video, one for each
    // core, and hold back the first picture until each of them had a packet.
    codec.context->thread_count = 1;
    Require(avcodec_open2(codec.context, decoder, nullptr) == 0, "this video cannot be decoded");
}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::Silence()
{
    av_log_set_level(AV_LOG_QUIET);
}

void VideoDecoder::Require(bool holds, const char* problem) const
{
    if (!holds)
        throw ContentError(_file, problem);
}

void VideoDecoder::Seek(double seconds)
{
    // Stopping half a frame short leaves the last picture to be found: with 10 seconds and frames
    // of 0.04, a seek to 12 becomes 9.98, and the picture at 9.96 still covers that.
    _soughtTime = std::min(seconds, _length - _frameLength / 2);
    _mayEnd = _soughtTime > 0;
    // Seconds(1) is the length of one tick, so this is the way back from seconds to ticks.
    const auto ticks = int64_t(_soughtTime / _codec->Seconds(1));
    Require(av_seek_frame(_codec->format, _codec->stream->index, ticks, AVSEEK_FLAG_BACKWARD) >= 0,
            "this video cannot be wound");
    // Drops the pictures held from the old place. It also ends the drained state, in which the
    // decoder would take no more packets after the end of the file.
    avcodec_flush_buffers(_codec->context);
}

bool VideoDecoder::Read(VideoFrame& frame)
{
    while (DecodeNext()) {
        frame.time = std::clamp(_codec->Seconds(_codec->picture->best_effort_timestamp), 0.0, _length);
        // A picture counts if it is still showing at the sought time. For 1.0 with frames of 0.04,
        // the one at 0.96 ends just then and is passed over, and the one at 1.00 is taken. The
        // small margin absorbs rounding.
        if (_soughtTime == 0 || frame.time + _frameLength > _soughtTime + 1e-6) {
            Convert(frame);
            _mayEnd = true;
            return true;
        }
    }
    Require(_mayEnd, "this video has no pictures");
    return false;
}

bool VideoDecoder::DecodeNext()
{
    Codec& codec = *_codec;
    int result = 0;
    // The decoder asks for more input with EAGAIN, often several times before it gives a picture.
    // Packets of other streams are dropped. At the end of the file a null packet makes it hand out
    // the pictures it still holds, and then it reports the end.
    while ((result = avcodec_receive_frame(codec.context, codec.picture)) == AVERROR(EAGAIN)) {
        av_packet_unref(codec.packet);
        const int read = av_read_frame(codec.format, codec.packet);
        Require(read >= 0 || read == AVERROR_EOF, "this video is damaged");
        if (read == AVERROR_EOF || codec.packet->stream_index == codec.stream->index)
            Require(avcodec_send_packet(codec.context, read >= 0 ? codec.packet : nullptr) == 0,
                    "this video is damaged");
    }
    Require(result == 0 || result == AVERROR_EOF, "this video is damaged");
    return result == 0;
}

void VideoDecoder::Convert(VideoFrame& frame)
{
    Codec& codec = *_codec;
    const AVFrame& picture = *codec.picture;
    // The context's pixel limit bounds only the area: 8192 by 1024 passes it, so the sides are
    // checked as well.
    Require(std::max(picture.width, picture.height) <= kLargestSide, "this video is too large");
    SwsContext* const scaler =
        sws_getCachedContext(codec.scaler, picture.width, picture.height, AVPixelFormat(picture.format), picture.width,
                             picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    Require(scaler, "this video's colours cannot be decoded");

    // Setting the colours rebuilds the scaler's tables, so it is done only when they change.
    const std::pair colours(picture.colorspace, picture.color_range);
    const bool isNew = std::exchange(codec.scaler, scaler) != scaler;
    if (std::exchange(codec.colours, colours) != colours || isNew) {
        const int* matrix = sws_getCoefficients(picture.colorspace);
        // A range that is not marked as JPEG, even an unspecified one, is read as limited.
        // Brightness stays at 0, and 1 << 16 is a contrast and saturation of one in fixed point.
        sws_setColorspaceDetails(scaler, matrix, picture.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16,
                                 1 << 16);
    }

    // FFmpeg writes in wide strides, so it gets rows with room to spare.
    const int strides[4] = {FFALIGN(4 * picture.width, 64) + 64};
    // A width of 100 needs 400 bytes, which round up to 448 and with 64 more make 512 for each
    // row.
    codec.rows.resize(size_t(strides[0]) * size_t(picture.height));
    uint8_t* const planes[4] = {codec.rows.data()};
    sws_scale(codec.scaler, picture.data, picture.linesize, 0, picture.height, planes, strides);

    frame.width = picture.width;
    frame.height = picture.height;
    frame.pixels.clear();
    // Copies the last row first and leaves out the padding. The counter is signed, so that it can
    // pass below zero and end the loop.
    for (long y = picture.height - 1; y >= 0; --y)
        frame.pixels.insert(frame.pixels.end(), planes[0] + y * strides[0],
                            planes[0] + y * strides[0] + 4 * picture.width);
}

}
