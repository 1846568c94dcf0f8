/*
 * Turns a written path of track and clip into a time on a director's timeline, and moves the
 * director there. CheckOn tests the path ahead of time and throws, while Jump merely logs a path
 * that leads nowhere. Both look it up through FindClipFromPath.
 */
#include "game/scripting/JumpTargetSelector.h"

#include "engine/timeline/TimelineAsset.h"
#include "game/scripting/TimelineAssetBase.h"
#include "game/scripting/TimelineHelper.h"

namespace qel {

void JumpTargetSelector::Describe(TypeBuilder<JumpTargetSelector>& type)
{
    type.Field("_targetPointName", &JumpTargetSelector::_targetPointName)
        .Field("_relativePosition", &JumpTargetSelector::_relativePosition);
}

void JumpTargetSelector::Read(Reader& reader, const Json& json)
{
    reader.ReadFields(json, TypeOf<JumpTargetSelector>(), this);
    // Kept for CheckOn, whose error can then point to where the path was written.
    _place = json.place();
}

const TimelineClip* JumpTargetSelector::FindClipFromPath(const PlayableDirector& director, std::string_view path)
{
    if (!director.timeline()) {
        Log::Error("Failed to find playable asset to look up path {}", path);
        return nullptr;
    }

    const std::vector<std::string_view> parts = Split(path, '/');
    // A path without a slash names no clip. Parts after the second are not compared.
    if (parts.size() < 2)
        return nullptr;

    for (const std::shared_ptr<Track>& track : director.timeline()->tracks()) {
        // Tracks may share a name, so the search goes on to the next one when this has no such
        // clip.
        if (track->name() != parts[0])
            continue;
        for (const TimelineClip& clip : track->clips())
            if (auto* named = dynamic_cast<TimelineAssetNamed*>(clip.asset.get());
                named && named->timelineClipName() == parts[1])
                return &clip;
    }
    return nullptr;
}

PlayableDirector* JumpTargetSelector::director() const
{
    // Null when neither has been set, which Jump takes as nothing to do.
    return _director || !_behaviour ? _director.get() : &_behaviour->director();
}

void JumpTargetSelector::setDirector(PlayableDirector* director)
{
    _director = director;
}

void JumpTargetSelector::setBehaviour(TimelineBehaviourBase& behaviour)
{
    _behaviour = behaviour;
}

void JumpTargetSelector::Jump()
{
    if (_targetPointName.empty())
        return;

    const Ref<PlayableDirector> director = this->director();
    if (!director)
        return;
    // A failed search is remembered as well, so later jumps on the same director log without
    // searching again. The clip is kept as a copy, and later changes to its times on the timeline
    // do not reach it.
    if (_cachedDirector != director) {
        const TimelineClip* clip = FindClipFromPath(*director, _targetPointName);
        _cachedTimelineClip = clip ? std::optional(*clip) : std::nullopt;
        _cachedDirector = director;
    }
    if (!_cachedTimelineClip)
        return Log::Info("Couldn't find clip with path {}", _targetPointName);

    // Read before the move, as the helper is told both where the jump left from and where it
    // landed.
    const double sourceTime = director->time();
    director->setTime(TimeIn(*_cachedTimelineClip));
    director->Resume();
    if (auto* helper = director->GetComponent<TimelineHelper>())
        helper->OnJumped(sourceTime, director->time());
}

double JumpTargetSelector::TimeIn(const TimelineClip& clip) const
{
    switch (_relativePosition) {
    // For a clip from 4 to 10, Start gives 4, Middle 7 and End 10.
    case Whence::Middle: return clip.start + (clip.end() - clip.start) * 0.5;
    case Whence::End: return clip.end();
    default: return clip.start;
    }
}

void JumpTargetSelector::CheckOn(const PlayableDirector& director) const
{
    // The timeline is tested first, so a missing one ends in the exception and not in the search's
    // log message.
    if (!_targetPointName.empty() && !(director.timeline() && FindClipFromPath(director, _targetPointName)))
        throw ContentError(_place, fmt::format("the jump path \"{}\" leads to no clip in the timeline of \"{}\"",
                                               _targetPointName, director.name()));
}

}
