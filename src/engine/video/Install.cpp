/*
 * Registers the video player's type and turns FFmpeg's own logging off.
 */
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

namespace qel {

void InstallVideo(Engine&)
{
    Types::Get().Add<VideoPlayer>();
    VideoDecoder::Silence();
}

}
