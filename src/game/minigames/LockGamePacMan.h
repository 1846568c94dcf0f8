#pragma once

#include "engine/data/Template.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/audio/SoundEffect.h"
#include "game/interaction/multitool/KyrelProbexInteraction.h"

namespace qel {

/// A combination lock of concentric rings, worked with the multi-tool. Pushing the tool in picks a ring further back,
/// and rolling it turns that ring. Once every ring sits at its mark the lock opens.
class LockGamePacMan : public KyrelProbexInteraction {
public:
    /// Another ring that turns with the one that it belongs to.
    struct LockSectionAffectorDef {
        static void Describe(TypeBuilder<LockSectionAffectorDef>& type);

        int sectionIndex = 0;
    };

    struct LockSectionDef {
        static void Describe(TypeBuilder<LockSectionDef>& type);

        TemplatePtr _sectionTemplate;  ///< Holds a director and a highlighter.
        float _initialAngle = 0;       ///< Degrees.
        float _targetAngle = 0;
        TimelinePtr _enterTargetAngleTimeline;
        TimelinePtr _exitTargetAngleTimeline;
        TimelinePtr _gameCompleteTimeline;
        std::vector<LockSectionAffectorDef> _affector;
    };

    struct LockSection {
        float _angle = 0;  ///< Degrees, as turned: it is never wrapped.
        Ref<Transform> _object;
        Ref<PlayableDirector> _director;
        bool _solved = false;
    };

    static void Describe(TypeBuilder<LockGamePacMan>& type);

    /// The tool stays on it while it opens.
    bool canStopInteractingNow() const override { return !_solved || _gameComplete; }
    void Reset() override {}

    virtual void Highlight() {}
    virtual void Unhighlight() {}

    int selectedSection() const { return _selectedSection; }
    const std::vector<LockSection>& sections() const { return _section; }

    void Check() const override;
    void OnCreate() override;
    void OnFrame() override;

protected:
    void OnProbexStart() override;
    void OnProbexUpdate() override;
    void OnProbexEnd() override;

private:
    float Distance() const;
    float RollAngle() const;
    void SetRotateAngle(int sectionIndex, float delta);

    std::vector<LockSectionDef> _lockSection;  ///< The first ring first.
    Vec3 _rootOffset{};
    float _sectionModelDistance = 0.05f;  ///< Metres between the rings.
    float _sectionSelectDistance = 0.1f;  ///< Metres of push for each ring further back.
    float _snapRotationAngle = 2;         ///< Degrees of roll before a ring turns.
    float _snapTargetAngle = 10;          ///< Degrees from its mark within which a ring sits.
    TemplatePtr _lockCasingTemplate;
    TimelinePtr _lockCasingCompleteAnim;
    SoundEffect _enterTargetAngleSoundEffectName;
    SoundEffect _leaveTargetAngleSoundEffectName;
    SoundEffect _switchLockSectionSoundEffectName;
    SoundEffect _kyrelStartSoundEffectName;
    SoundEffect _kyrelStopSoundEffectName;
    SoundEffect _solvePuzzleSoundEffectName;
    SoundEffect _rotateLockSoundEffectName;  ///< The ratchet.
    float _rotateLockSoundAngle = 15;        ///< Degrees of roll for each click of the ratchet.
    Vec3 _lockSectionOffset{-0.0124f, -0.0502f, 0.011f};

    std::vector<LockSection> _section;
    float _startAngle = 0;
    float _startDistance = 0;
    int _selectedSection = -1;
    bool _gameComplete = false;
    bool _solved = false;
    Ref<Transform> _lockSectionRoot;
    Ref<Transform> _lockCasingObject;
    Ref<PlayableDirector> _lockCasingTimeline;
    float _rotateSoundAngleCounter = 0;
};

}
