/*
 * Turns the assets that a track has read into timed clips, and refuses those that are null or
 * badly timed.
 */
#include "engine/timeline/Track.h"

#include <fmt/core.h>

namespace qel {

void Track::Append(PlayableAsset* asset)
{
    if (!asset)
        throw ContentError("a clip cannot be null");

    // A start that was not written is the end of the clip appended before, so after one from 2 to
    // 2.5 it is 2.5.
    const TimelineClip clip{asset->_authoredStart.value_or(_clips.empty() ? 0 : _clips.back().end()),
                            asset->_authoredDuration.value_or(asset->defaultDuration()), asset};
    // Negated so that a NaN fails too.
    if (!(clip.start >= 0 && clip.duration > 0 && std::isfinite(clip.end())))
        throw ContentError(fmt::format("clip {} of \"{}\" needs a start of 0 or more and a duration above 0",
                                       _clips.size() + 1, name()));
    _clips.push_back(clip);
}

void Track::CheckOn(const PlayableDirector& director) const
{
    for (const TimelineClip& clip : _clips)
        clip.asset->CheckOn(director);
}

void PlayableTrack::Describe(TypeBuilder<PlayableTrack>& type)
{
    type.Field("clips", &PlayableTrack::_assets);
}

}
