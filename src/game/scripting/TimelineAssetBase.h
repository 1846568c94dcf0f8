#pragma once

#include "engine/timeline/SceneReference.h"
#include "game/scripting/TimelineBehaviourBase.h"

// A kind of clip is a pair: the asset holds what was authored, and the behaviour acts on it for one director.
//
//     class RingBehaviour;
//
//     struct RingAsset final : TimelineAssetBase<RingBehaviour> {
//         static void Describe(TypeBuilder<RingAsset>& type)
//         {
//             type.Base<TimelineAssetNamed>().Field("_bell", &RingAsset::_bell);
//         }
//
//         SceneReference<Bell> _bell;
//     };
//
//     class RingBehaviour final : public TimelineBehaviour<RingAsset> {
//         void OnInitialize() override { _bell = Resolve(asset()._bell); }
//         void OnBehaviourEnter(const PlayableFrame&) override { _bell->Ring(); }
//
//         Ref<Bell> _bell;
//     };
//
// The asset is listed in Register.cpp. The cooker finds its scene references and jump paths by itself.

namespace qel {

class ITimelineClipStore {
public:
    virtual const TimelineClip* clip() const = 0;
    virtual void setClip(const TimelineClip& clip) = 0;

protected:
    ~ITimelineClipStore() = default;
};

class INamedTimelineClip {
public:
    virtual std::string clipName() const = 0;
    virtual void setClipName(std::string name) = 0;

protected:
    ~INamedTimelineClip() = default;
};

/// A clip that jump paths and checkpoints can name.
class TimelineAssetNamed : public PlayableAsset {
public:
    static void Describe(TypeBuilder<TimelineAssetNamed>& type);

    /// What a jump path calls it. Messages use the asset's own name(), which is the same unless it was given one.
    const std::string& timelineClipName() const { return _name; }

    /// Null until a flow-control track has stored it.
    virtual const TimelineClip* clip() const { return nullptr; }

    void OnLoaded() override;

    /// Follows every jump path among its fields on that director's timeline.
    void CheckOn(const PlayableDirector& director) const override;

private:
    std::string _name;
};

/// The authored half of a kind of clip whose behaviour is T. All directors that play its timeline share it.
template <class T>
class TimelineAssetBase : public TimelineAssetNamed, public ITimelineClipStore, public INamedTimelineClip {
public:
    const TimelineClip* clip() const final { return _clip ? &*_clip : nullptr; }
    void setClip(const TimelineClip& clip) final { _clip = clip; }

    std::string clipName() const final { throw std::logic_error("clipName is not implemented"); }
    void setClipName(std::string) final { throw std::logic_error("clipName is not implemented"); }

    PlayableBehaviourPtr CreatePlayable(PlayableDirector& director) final
    {
        const auto behaviour = std::make_shared<T>();
        _behaviour = *behaviour;
        behaviour->Initialize(director, *this);
        return behaviour;
    }

protected:
    Ref<T> _behaviour;  ///< The one made last.

private:
    std::optional<TimelineClip> _clip;
};

/// The acting half of a kind of clip whose asset is A.
template <class A>
class TimelineBehaviour : public TimelineBehaviourBase {
protected:
    A& asset() const { return static_cast<A&>(*baseAsset()); }

    /// Null if it leads nowhere.
    template <class T>
    T* Resolve(const SceneReference<T>& reference) const
    {
        return reference.Resolve(director());
    }
};

}
