#pragma once

#include "engine/timeline/SceneReference.h"
#include "engine/timeline/Track.h"

namespace qel {

/// Tracks of clips for a director to play. They are evaluated in the order in which they are written.
///
///     { "type": "TimelineAsset", "tracks": [
///         { "type": "PlayableTrack", "name": "Script", "clips": [
///             { "type": "Announcement", "start": 2, "duration": 0.5, "_speaker": "horn" },
///             { "type": "Announcement", "_speaker": "bell" } ] },
///         { "type": "AnimationTrack", "target": "gate", "clips": [{ "clip": "harbour/GateRises" }] },
///         { "type": "ActivationTrack", "target": "./Lamp", "clips": [{ "start": 1, "duration": 3 }] } ] }
class TimelineAsset final : public Asset {
public:
    static void Describe(TypeBuilder<TimelineAsset>& type);

    std::span<const std::shared_ptr<Track>> tracks() const { return _tracks.list; }

    /// Null if it has no track of that class.
    template <class T>
    T* FirstTrack() const
    {
        for (const std::shared_ptr<Track>& track : tracks())
            if (auto* found = dynamic_cast<T*>(track.get()))
                return found;
        return nullptr;
    }

    /// In seconds. Up to the end of its last clip, unless it was given.
    double duration() const { return _duration; }

    void OnLoaded() override;

    /// Throws a ContentError if the director cannot give it all that it refers to.
    void CheckOn(const PlayableDirector& director) const;

private:
    struct Tracks {
        void Read(Reader& reader, const Json& json);

        std::vector<std::shared_ptr<Track>> list;
        std::vector<SceneReferenceBase::Use> references;
    };

    Tracks _tracks;
    double _duration = 0;
};

using TimelinePtr = std::shared_ptr<TimelineAsset>;

}
