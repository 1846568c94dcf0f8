/*
 * Reads a timeline's tracks and collects the scene references met on the way, settles its length
 * once it is loaded, and checks both references and tracks against a director.
 */
#include "engine/timeline/TimelineAsset.h"

namespace qel {

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type)
{
    type.Field("tracks", &TimelineAsset::_tracks).Field("duration", &TimelineAsset::_duration);
}

void TimelineAsset::Tracks::Read(Reader& reader, const Json& json)
{
    references = SceneReferenceBase::Collect([&] { reader.Read(json, list); });
    if (std::ranges::count(list, nullptr) > 0)
        json.Fail("a track cannot be null");
}

void TimelineAsset::OnLoaded()
{
    if (_duration < 0)
        throw ContentError("a duration cannot be negative");
    // Zero counts as not given: clips that end at 2.5 and 4 make it 4, and a timeline without
    // clips keeps 0.
    if (_duration == 0)
        for (const std::shared_ptr<Track>& track : tracks())
            for (const TimelineClip& clip : track->clips())
                _duration = std::max(_duration, clip.end());
}

void TimelineAsset::CheckOn(const PlayableDirector& director) const
{
    for (const SceneReferenceBase::Use& reference : _tracks.references)
        reference.CheckOn(director);
    for (const std::shared_ptr<Track>& track : tracks())
        track->CheckOn(director);
}

}
