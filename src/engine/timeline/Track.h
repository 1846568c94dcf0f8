#pragma once

#include "engine/timeline/Playable.h"

namespace qel {

/// A named row of clips in a timeline.
class Track : public Asset {
public:
    /// In order of their starts.
    std::span<const TimelineClip> clips() const { return _clips; }

    /// Called for each graph, before the clips make their behaviours. The mixer, if there is one, is evaluated before
    /// them and at every time.
    virtual PlayableBehaviourPtr CreateTrackMixer(PlayableDirector&) { return nullptr; }

    /// As PlayableAsset::CheckOn, which it calls for each clip.
    virtual void CheckOn(const PlayableDirector& director) const;

protected:
    /// Makes the clips of the assets that a kind of track has read, and keeps.
    template <class T>
    void Arrange(const std::vector<std::shared_ptr<T>>& assets)
    {
        for (const std::shared_ptr<T>& asset : assets)
            Append(asset.get());
        std::ranges::stable_sort(_clips, {}, &TimelineClip::start);
    }

private:
    void Append(PlayableAsset* asset);

    std::vector<TimelineClip> _clips;
};

/// A track of scripted clips, each of which names its "type".
class PlayableTrack : public Track {
public:
    static void Describe(TypeBuilder<PlayableTrack>& type);

    void OnLoaded() override { Arrange(_assets); }

private:
    std::vector<std::shared_ptr<PlayableAsset>> _assets;
};

}
