#pragma once

#include "engine/timeline/Playable.h"

namespace qel {

class TimelineBehaviourBase;

/// A place on a timeline to jump to.
///
///     { "_targetPointName": "Script/Gate opens", "_relativePosition": "End" }
class JumpTargetSelector {
public:
    enum class Whence {
        Start,
        Middle,
        End,  ///< Just outside the clip, which is not entered.
    };

    static void Describe(TypeBuilder<JumpTargetSelector>& type);
    void Read(Reader& reader, const Json& json);

    /// The first clip of that name on the tracks of that name. Null if there is none.
    static const TimelineClip* FindClipFromPath(const PlayableDirector& director, std::string_view path);

    /// The one that it was given, or else that of its behaviour.
    PlayableDirector* director() const;
    void setDirector(PlayableDirector* director);
    void setBehaviour(TimelineBehaviourBase& behaviour);

    /// Moves the director there and resumes it. The path is looked up once for each change of director.
    void Jump();

    const std::string& DebugString() const { return _targetPointName; }

    /// Throws a ContentError if it has a path, and that leads nowhere on the director's timeline.
    void CheckOn(const PlayableDirector& director) const;

private:
    double TimeIn(const TimelineClip& clip) const;

    std::string _targetPointName;  ///< A track's name, a slash and a clip's "_name". Empty never jumps.
    Whence _relativePosition = Whence::Start;
    std::string _place;  ///< Where it was written.

    Ref<TimelineBehaviourBase> _behaviour;
    Ref<PlayableDirector> _director;
    Ref<PlayableDirector> _cachedDirector;
    std::optional<TimelineClip> _cachedTimelineClip;
};

}
