#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class AudioSource;
class Interaction;
class OstrelTholl;
class PlayableDirector;
class RotateLeverChargeInteraction;
class VaskSnapRotateObjectControlAction;

/// A game of blackouts in a room of statues. The lights go out at random; after a few false alarms each blackout
/// brings a statue in and one point closer. A charged generator stuns them with a blackout of its own and opens the
/// lift for the next section, and the lift button on the last section wins.
class ThollsGame final : public Component {
public:
    /// A stretch of the way up: the generator is charged once for each.
    struct SectionDef {
        static void Describe(TypeBuilder<SectionDef>& type);

        Ref<Object> _sectionEnable;                        ///< Activated when the lift button opens this section.
        Ref<PlayableDirector> _liftActivateDelayStart;     ///< From the full charge until the reset time expires.
        Ref<PlayableDirector> _liftActivateDelayComplete;  ///< When the reset time expires.
        Ref<PlayableDirector> _sectionComplete;            ///< When the lift button opens this section.
        float _switchResetTime = 0;
    };

    static void Describe(TypeBuilder<ThollsGame>& type);

    void OnChargeComplete(Tracked* sender, Interaction& interaction);
    void OnLiftButtonPressed(Tracked* sender, Interaction& interaction);
    void CompleteGame();

    int sectionsCompleted() const { return _sectionsCompleted; }
    bool gameCompleted() const { return _gameCompleted; }
    bool lockout() const { return _lockout; }

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Routine ThollsMain();
    Routine ThollWait(float min, float max);
    Routine ThollStun();
    Routine LightsOff();
    Routine LightsOn();
    Routine ResetSwitchAfterDelay(float delay);
    void PlaySound(const AudioClipPtr& clip, const SoundEffect& effect);
    void SetLightsOn(bool on) const;
    void SetAllowKill(bool allow) const;
    SectionDef* currentSection();
    bool isLastSection() const { return _sectionsCompleted + 1 >= int(_section.size()); }
    Interaction* InteractionOf(const Ref<Object>& object) const;

    Ref<AudioSource> _audioSource;       ///< Plays the light clips. Optional.
    Ref<Object> _chargeDialInteraction;  ///< The lift button works only while its interaction is complete.
    Ref<Object> _liftButtonInteraction;
    Ref<PlayableDirector> _resetLiftButtonFailTimeline;  ///< When the winning sequence has finished.
    std::vector<Ref<OstrelTholl>> _thollPath;
    Ref<PlayableDirector> _globalHintTimeline;  ///< A warning before each statue blackout. Optional.
    Ref<RotateLeverChargeInteraction> _rotateLeverChargeInteraction;
    float _completeGameTimelineDischargeRate = 0.03f;  ///< Charge per second that the crank loses after the win.
    float _rotateLeverChargeSpeed = 0.005f;
    float _rotateLeverDischargeSpeed = 0.005f;
    Ref<PlayableDirector> _mainLightOffTimeline;
    Ref<PlayableDirector> _mainLightOnTimeline;
    std::vector<Ref<Object>> _disableLightsOff;  ///< Deactivated during a blackout.
    AudioClipPtr _lightOffSound;
    AudioClipPtr _lightOnSound;
    SoundEffect _lightOffSoundEffectName;
    SoundEffect _lightOnSoundEffectName;
    float _thollStunTime = 4;                  ///< Seconds that a stun keeps the lights out.
    Ref<PlayableDirector> _thollStunTimeline;  ///< Optional.
    Ref<PlayableDirector> _completeGameTimeline;
    std::vector<Ref<Object>> _completeGameEnable;  ///< When the winning sequence has finished.
    std::vector<SectionDef> _section;
    float _thollAppearTimeMin = 8;
    float _thollAppearTimeMax = 20;
    int _redHerringCountMin = 0;  ///< Both bounds are included.
    int _redHerringCountMax = 1;
    std::vector<Ref<PlayableDirector>> _redHerringTimeline;  ///< Each plays at most once.
    float _warningTimelineSpeedMin = 1;
    float _warningTimelineSpeedMax = 1.5f;

    int _sectionsCompleted = 0;
    bool _allowLeverReset = false;
    bool _thollStunNeeded = false;
    bool _gameCompleted = false;
    bool _interruptable = false;
    bool _startedCompleteTimeline = false;
    bool _resetCompleted = false;
    bool _lockout = false;
    std::vector<Ref<PlayableDirector>> _redHerringAvailable;
    Ref<VaskSnapRotateObjectControlAction> _rotateAction;
    RoutineHandle _main;
    bool _mainStarted = false;
};

}
