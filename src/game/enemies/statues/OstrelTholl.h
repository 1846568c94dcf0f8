#pragma once

#include "engine/math/Plane.h"
#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"
#include "engine/system/PerRun.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class AudioSource;

/// One place on a statue's path, with the pose that the statue takes there.
class OstrelThollPoint final : public Component {
public:
    static void Describe(TypeBuilder<OstrelThollPoint>& type);

    int thollModelIndex() const { return _thollModelIndex; }
    const std::vector<int>& thollModelIndexList() const { return _thollModelIndexList; }

private:
    int _thollModelIndex = 0;
    std::vector<int> _thollModelIndexList;  ///< When it has entries, one of them is chosen instead.
};

/// A statue that moves only while nobody looks at it. It creeps along its points towards the player while the lights
/// are on and it is out of the headset's view, and at the last point it kills. All statues share one place on the
/// path, so that a game can show any one of them there.
class OstrelTholl final : public Component {
public:
    static void Describe(TypeBuilder<OstrelTholl>& type);

    bool lightsOn() const { return _lightsOn; }
    void setLightsOn(bool on) { _lightsOn = on; }
    bool allowKill() const { return _allowKill; }
    void setAllowKill(bool allow) { _allowKill = allow; }
    bool canSwitchPath() const { return *_pointIndex < pointCount() - 2; }

    /// The shared place on the path.
    static int pointIndex() { return *_pointIndex; }
    bool visible() const { return _visible; }

    /// Hides it and takes every statue back to the first point. The permission to kill stays.
    void Reset();
    /// Refused while it may not kill and, with the final step restriction, into the last two points while it is in view
    /// or before it has been seen. A shown statue is shown again at its new point.
    void Advance(int steps);
    /// At the last point it also brings the player before it, at the death point.
    void Appear();
    /// False if the player had looked away since it was last seen, which costs more steps.
    bool Disappear();

    void Check() const override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static inline PerRun<int> _pointIndex{0};

    int pointCount() const { return int(_point.size()); }
    bool atLastPoint() const { return *_pointIndex == pointCount() - 1; }
    OstrelThollPoint* currentPoint() const;
    void ShowThollPoseModel();
    void HideThollPoseModel();
    void PlayThollSound();
    bool IsInView(const Transform& headset);
    void AdvanceUnseen();

    std::vector<Ref<OstrelThollPoint>> _point;  ///< The first is farthest from the player; the last kills.
    std::vector<Ref<Transform>> _thollModel;    ///< The poses, each an object with a renderer. One shows at a time.
    int _penaltyLookAwayAdanceSteps = 1;        ///< When the player looks away for more than a tenth of a second.
    int _penaltyDisappearAdvanceSteps = 1;      ///< More when it disappears after the player looked away.
    Ref<AudioSource> _audioSource;              ///< Else the one on its object.
    Ref<Transform> _playerDeathPoint;
    std::vector<AudioClipPtr> _move1StepClip;
    std::vector<AudioClipPtr> _move2StepClip;
    std::vector<AudioClipPtr> _move3StepClip;  ///< Three steps or more.
    std::vector<SoundEffect> _move1StepSoundName;
    std::vector<SoundEffect> _move2StepSoundName;
    std::vector<SoundEffect> _move3StepSoundName;
    float _thollAdvanceTime = 5;  ///< Seconds unseen, in all, for each random advance.
    int _thollAdvanceStepsMin = 1;
    int _thollAdvanceStepsMax = 2;  ///< Excluded, unless it equals the least.
    /// It cannot move into the last two points until it has been seen once, nor while it is in view.
    bool _enableFinalStepRestriction = false;

    bool _facing = false;
    bool _beenSpottedOnce = false;
    bool _visible = false;
    bool _lookedAway = false;
    float _facingAwayTime = 0;
    float _facingAwayTimeCumilative = 0;
    bool _playedThollSound = false;
    Ref<Transform> _activeThollModel;
    int _stepsAdvanced = 0;
    bool _allowKill = false;
    bool _prevLightsOn = false;
    std::optional<Frustum> _cameraPlanes;
    bool _lightsOn = true;
};

}
