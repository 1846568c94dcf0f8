/*
 * Declares the enemy's body, its authored parameters and the interface that its states share. Each
 * state gets its own parameter struct when it is built and reaches the agent through the pointer
 * set by Init. States steer the agent through setters such as setMovementSpeed and setLookTarget,
 * whose values are stored and applied by the next OnFrame step, while calls such as FireAt and
 * SetTrigger act at once. The agent owns its states and keeps a plain pointer to the current one.
 */
#pragma once

#include "engine/data/Template.h"
#include "engine/math/Colour.h"
#include "engine/scene/Routine.h"
#include "game/audio/SoundEffect.h"
#include "game/enemies/health/IDamageable.h"
#include "game/enemies/stealth/EnemyAttackPacing.h"

namespace qel {

// Declarations are enough for the Ref, pointer and unique_ptr members here, which keeps the
// states' headers out of this one.
class Animator;
class CharacterLookAt;
class LifetimeObjectManager;
class Material;
class NavAgent;
class PointAtTarget;
class SoundChannel;
class StealthAgentGroup;
class StealthObject;
class StealthPatrolPath;
class StealthSense;
class PatrolState;
class InvestigateState;
class ChaseState;
class ShooterChaseState;
class DeadState;

/// The body of a stealth enemy, which a navigation agent moves. It runs one of its five states, and holds what they
/// share: its sounds, its lines, its eyes, turning on the spot and firing.
class StealthAgent final : public Component, public IDamageable, public IPacedAttacker {
public:
    // Chooses the state that OnFirstFrame enters: Stealth starts in the patrol state, Shooter in
    // the shooter chase state. The numbers are written out, so reordering the names does not
    // change their values.
    enum class BehaviourType { Stealth = 0, Shooter = 1 };

    /// Declared for the states' descriptions. It drives nothing.
    enum class State { Patrol = 0, Investigate = 1, Chase = 2 };

    // Handed to the patrol state when it is built. The default eye colour is green, against amber
    // for investigating and red for both kinds of chase.
    struct PatrolParameters {
        static void Describe(TypeBuilder<PatrolParameters>& type);
        std::string _stateTriggerName;
        float _movementSpeed = 1;
        Ref<Object> _objectEnable;
        Colour _eyeColour = Colour::Rgb(0, 1, 0);
        std::vector<std::string> _idleDialogueLine;
        float _idleDialogueFrequencyMin = 10;
        float _idleDialogueFrequencyMax = 20;
    };

    struct InvestigateParameters {
        static void Describe(TypeBuilder<InvestigateParameters>& type);
        std::string _stateTriggerName;
        std::string _scanTriggerName;
        Ref<Object> _objectEnable;
        Colour _eyeColour = Colour::Rgb(1, 0.8f, 0);
        float _movementSpeed = 1;
        float _investigateTime = 3;
        float _transitionToChaseTime = 1;
        float _staticTurnSpeed = 90;
        std::vector<std::string> _investigateDialogueLine;
        std::vector<std::string> _scanStartDialogueLine;
        std::vector<std::string> _scanFinishDialogueLine;
    };

    struct ChaseParameters {
        static void Describe(TypeBuilder<ChaseParameters>& type);
        std::string _stateTriggerName;
        std::string _sightedTargetTriggerName;
        std::string _lostTargetTriggerName;
        Ref<Object> _objectEnable;
        Colour _eyeColour = Colour::Rgb(1, 0, 0);
        float _movementSpeed = 2;
        float _minimumDistance = 4;
        float _loseTargetTime = 4;
        float _firingStartTime = 1;
        float _firingRepeatTime = 1;
        float _maxFiringAngle = 10;
        float _firingRotateSpeed = 120;
        float _alertAgentGroupTime = 1;
        std::vector<std::string> _startChaseDialogueLine;
        std::vector<std::string> _sightedTargetDialogueLine;
        std::vector<std::string> _lostTargetDialogueLine;
        std::vector<std::string> _endChaseDialogueLine;
        std::vector<std::string> _sightedTargetIdle;
        std::vector<std::string> _lostTargetIdle;
        float _idleDialogueFrequencyMin = 5;
        float _idleDialogueFrequencyMax = 10;
    };

    /// The delays before successive shots, cycled.
    struct FiringPattern {
        static void Describe(TypeBuilder<FiringPattern>& type);
        // Advances the pattern by one frame and tells whether a shot is due, so it changes state
        // and is no plain query.
        bool ShouldFire();
        // Starts the pattern again at its first delay.
        void Reset();

        // Seconds to wait before each shot. Empty means that there is no wait.
        std::vector<float> _entry;
        float _stepTime = 0;
        // The entry being waited for, not the shot last fired.
        int _index = 0;
    };

    // Handed to the shooter chase state together with the patrol path, which the plain chase state
    // does not get.
    struct ShooterChaseParameters {
        static void Describe(TypeBuilder<ShooterChaseParameters>& type);
        std::string _stateTriggerName;
        float _movementSpeed = 1;
        float _firingMinDistance = 1;
        float _firingMaxDistance = 15;
        float _firingRepeatTime = 1;
        float _firingAccuracy = 0;
        FiringPattern _firingPattern;
        Colour _eyeColour = Colour::Rgb(1, 0, 0);
        float _maxFiringAngle = 10;
        float _firingRotateSpeed = 120;
        bool _followPathWhenAttacking = false;
        std::vector<std::string> _idleDialogueLine;
        float _idleDialogueFrequencyMin = 10;
        float _idleDialogueFrequencyMax = 20;
        std::vector<std::string> _damagedDialogueLine;
        float _chanceToTalkWhenDamagedPerHp = 0;
        std::vector<std::string> _destroyedDialogueLine;
        float _chanceToTalkWhenDestroyed = 0;
    };

    struct DeadParameters {
        static void Describe(TypeBuilder<DeadParameters>& type);
        std::string _stateTriggerName;
    };

    /// One of the agent's states.
    class AgentState {
    public:
        virtual ~AgentState() = default;
        // Must run before Enter, since _agent is null until then. An override has to call this one
        // to keep the pointer set.
        virtual void Init(StealthAgent& agent) { _agent = &agent; }
        virtual void Enter() = 0;
        virtual void Exit() = 0;
        // Called with the damage while this state is current. A state that does not care can leave
        // it out.
        virtual void Damaged(float /*hp*/) {}
        // Called while the state is still current, just before the switch to the dead state.
        virtual void Destroyed() {}
        virtual void Update() {}
        virtual void OnDrawGizmos() {}
        virtual std::string description() const = 0;
        // The charged shot reads this once, at its start; null means that the charge ends without
        // a shot.
        virtual StealthObject* currentTarget() const = 0;
        virtual int alertLevel() const = 0;

    protected:
        // Not owned. The agent owns the state, so it outlives it.
        StealthAgent* _agent = nullptr;
    };

    static void Describe(TypeBuilder<StealthAgent>& type);

    StealthAgent();
    ~StealthAgent() override;

    StealthPatrolPath* patrolPath() const { return _patrolPath.get(); }
    StealthSense* stealthSense() const { return _stealthSense.get(); }
    Animator* animator() const { return _animator.get(); }
    NavAgent* navMeshAgent() const { return _navMeshAgent.get(); }
    StealthAgentGroup* group() const { return _group.get(); }
    // Null until OnFirstFrame has entered a state.
    AgentState* currentState() const { return _currentState; }
    DeadState* deadState() const { return _deadState.get(); }
    std::string description() const;

    float movementSpeed() const { return _movementSpeed; }
    // The speed wanted on a straight course. OnFrame writes it to the NavAgent on each active
    // frame, so a speed set directly on the NavAgent would be overwritten.
    void setMovementSpeed(float speed) { _movementSpeed = speed; }
    bool turnWhileMoving() const { return _turnWhileMoving; }
    // When true, the agent keeps its full speed while its heading is still off the path.
    void setTurnWhileMoving(bool turn) { _turnWhileMoving = turn; }
    Transform* lookTarget() const { return _lookTarget.get(); }
    void setLookTarget(Transform* target) { _lookTarget = target; }
    // True while a shot is charging. FireAt does not look at it, so a caller that should hold its
    // normal fire has to ask.
    bool blockFiring() const { return _blockFiring; }

    void SwitchState(AgentState* state);
    void StartPatrol();
    // Needs OnFirstFrame to have run, as it uses the state object directly. The same holds for
    // StartChase.
    void StartInvestigate(StealthObject* so);
    void StartChase(StealthObject* so);

    /// Sends it to look at `target`, unless it is chasing or dead.
    void AlertToTarget(StealthObject* target);
    void SetGroup(StealthAgentGroup* group);
    int alertLevel() const;

    // An important line is sent even while another is being spoken. Distance and an empty list
    // still stop it.
    void StartDialogue(const std::vector<std::string>& dialogue, bool important);
    // The frequencies are the least and the greatest pause in seconds between lines, not rates.
    // Values of 10 and 20 give a line after 10 to 20 s of silence.
    void SetIdleDialogue(const std::vector<std::string>& list, float minFrequency, float maxFrequency);
    void ClearIdleDialogue() { _idleDialogueList = nullptr; }
    void SelectIdleDialogue();

    void SetEyeColour(Colour colour);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Works only for as long as it is called each frame, and remembers between calls whether a
    // turn is under way.
    void RotateToFaceTarget(const StealthObject& target, float maxAngleToTarget, float rotateSpeed);
    bool RotateToAngle(Quat rotation, float closeEnoughAngle, float rotateSpeed);

    /// A `fireIndex` of -1 takes `forceFireAccuracy` as the jitter. Without a template it fires the default one.
    void FireAt(const StealthObject& target, int fireIndex, float forceFireAccuracy,
                const TemplatePtr& projectilePrefab);

    // The pacing calls this when the agent's turn comes. If a charge is still running, the turn
    // passes without effect.
    void OnAllocatedAttack() override { StartChargeAttack(); }
    void StartChargeAttack();

    void OnDamaged(float hp, Transform* source) override;
    void OnDestroyed(Transform* source) override;

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDrawDebug() override;

private:
    Routine FireChargedShot();
    void StopSounds();

    PatrolParameters _patrolParameters;
    InvestigateParameters _investigateParameters;
    ChaseParameters _chaseParameters;
    ShooterChaseParameters _shooterChaseParameters;
    DeadParameters _deadParameters;
    BehaviourType _behaviourType = BehaviourType::Stealth;
    std::shared_ptr<Material> _eyeMaterial;
    Ref<StealthPatrolPath> _patrolPath;
    Ref<StealthSense> _stealthSense;
    Ref<Animator> _animator;
    TemplatePtr _weaponFirePrefab;
    Ref<Transform> _weaponFireOrigin;
    // An index past the end uses the last entry, and an empty list means no jitter.
    std::vector<float> _weaponFireAccuracy;  ///< Degrees of yaw jitter of each shot of a chase. The last one goes on.
    SoundEffect _bodyTurnSoundEffectName;
    SoundEffect _movementSoundEffectName;
    SoundEffect _headTurnSoundEffectName;
    float _dialogueMaxDistance = 12;  ///< Metres from the player within which it speaks.
    Ref<PointAtTarget> _weaponLookAt;
    TemplatePtr _chargeProjectilePrefab;
    TemplatePtr _chargeProjectileChargeUp;
    // Optional. Without it the charge-up appears at the agent's own position and rotation.
    Ref<Transform> _chargeProjectilChargeUpRoot;
    // Seconds, measured by adding up frame times.
    float _chargeTime = 1;

    std::unique_ptr<PatrolState> _patrolState;
    std::unique_ptr<InvestigateState> _investigateState;
    std::unique_ptr<ChaseState> _chaseState;
    std::unique_ptr<ShooterChaseState> _shooterChaseState;
    std::unique_ptr<DeadState> _deadState;
    // Points to one of the five states above and does not own it.
    AgentState* _currentState = nullptr;

    Ref<NavAgent> _navMeshAgent;
    Ref<Object> _audioSource;
    Ref<CharacterLookAt> _characterLookAt;
    Ref<LifetimeObjectManager> _lifetimeObjectManager;
    float _movementSpeed = 1;
    bool _turnWhileMoving = false;
    // Holds the running loop, and is empty while the body does not turn.
    Ref<SoundChannel> _bodyTurnChannel;
    Ref<SoundChannel> _movementChannel;
    // Yaw in degrees at the end of the last active frame.
    float _prevAngle = 0;
    // Borrowed from whoever set it. Null turns idle lines off.
    const std::vector<std::string>* _idleDialogueList = nullptr;
    float _idleMinFrequency = 0;
    float _idleMaxFrequency = 0;
    float _idleDialogueTimer = 0;
    bool _playingDialogue = false;
    Ref<Transform> _lookTarget;
    Ref<StealthAgentGroup> _group;
    // True from the moment the angle passes the upper edge of the band until it falls below the
    // lower edge.
    bool _rotating = false;
    // Set and cleared by the charged shot's routine, and also what keeps a second charge from
    // starting.
    bool _blockFiring = false;
};

}
