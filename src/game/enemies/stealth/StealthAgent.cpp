/*
 * Runs a stealth enemy as a state machine and gives its states the means to act. OnFirstFrame
 * builds the five states and enters the first one; after that SwitchState makes each change, and
 * OnFrame updates the current state before it applies the speed, sounds, idle lines and look
 * target that the state may have changed. Damage and destruction are passed to the current state,
 * and destruction then leads to the dead state. Normal shots and the charged shot, which a routine
 * times over several frames, both end in FireAt.
 */
#include "game/enemies/stealth/StealthAgent.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Material.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Random.h"
#include "game/audio/SoundChannel.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/robot/CharacterLookAt.h"
#include "game/enemies/stealth/StealthAgentGroup.h"
#include "game/enemies/stealth/StealthAgentStates.h"
#include "game/enemies/stealth/StealthObject.h"
#include "game/enemies/stealth/StealthPatrolPath.h"
#include "game/enemies/stealth/StealthSense.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/enemies/weapons/Projectile.h"
#include "game/text/dialogue/DialogueSystem.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void StealthAgent::PatrolParameters::Describe(TypeBuilder<PatrolParameters>& type)
{
    using T = PatrolParameters;
    type.Field("_stateTriggerName", &T::_stateTriggerName)
        .Field("_movementSpeed", &T::_movementSpeed)
        .Field("_objectEnable", &T::_objectEnable)
        .Field("_eyeColour", &T::_eyeColour)
        .Field("_idleDialogueLine", &T::_idleDialogueLine)
        .Field("_idleDialogueFrequencyMin", &T::_idleDialogueFrequencyMin)
        .Field("_idleDialogueFrequencyMax", &T::_idleDialogueFrequencyMax);
}

void StealthAgent::InvestigateParameters::Describe(TypeBuilder<InvestigateParameters>& type)
{
    using T = InvestigateParameters;
    type.Field("_stateTriggerName", &T::_stateTriggerName)
        .Field("_scanTriggerName", &T::_scanTriggerName)
        .Field("_objectEnable", &T::_objectEnable)
        .Field("_eyeColour", &T::_eyeColour)
        .Field("_movementSpeed", &T::_movementSpeed)
        .Field("_investigateTime", &T::_investigateTime)
        .Field("_transitionToChaseTime", &T::_transitionToChaseTime)
        .Field("_staticTurnSpeed", &T::_staticTurnSpeed)
        .Field("_investigateDialogueLine", &T::_investigateDialogueLine)
        .Field("_scanStartDialogueLine", &T::_scanStartDialogueLine)
        .Field("_scanFinishDialogueLine", &T::_scanFinishDialogueLine);
}

void StealthAgent::ChaseParameters::Describe(TypeBuilder<ChaseParameters>& type)
{
    using T = ChaseParameters;
    type.Field("_stateTriggerName", &T::_stateTriggerName)
        .Field("_sightedTargetTriggerName", &T::_sightedTargetTriggerName)
        .Field("_lostTargetTriggerName", &T::_lostTargetTriggerName)
        .Field("_objectEnable", &T::_objectEnable)
        .Field("_eyeColour", &T::_eyeColour)
        .Field("_movementSpeed", &T::_movementSpeed)
        .Field("_minimumDistance", &T::_minimumDistance)
        .Field("_loseTargetTime", &T::_loseTargetTime)
        .Field("_firingStartTime", &T::_firingStartTime)
        .Field("_firingRepeatTime", &T::_firingRepeatTime)
        .Field("_maxFiringAngle", &T::_maxFiringAngle)
        .Field("_firingRotateSpeed", &T::_firingRotateSpeed)
        .Field("_alertAgentGroupTime", &T::_alertAgentGroupTime)
        .Field("_startChaseDialogueLine", &T::_startChaseDialogueLine)
        .Field("_sightedTargetDialogueLine", &T::_sightedTargetDialogueLine)
        .Field("_lostTargetDialogueLine", &T::_lostTargetDialogueLine)
        .Field("_endChaseDialogueLine", &T::_endChaseDialogueLine)
        .Field("_sightedTargetIdle", &T::_sightedTargetIdle)
        .Field("_lostTargetIdle", &T::_lostTargetIdle)
        .Field("_idleDialogueFrequencyMin", &T::_idleDialogueFrequencyMin)
        .Field("_idleDialogueFrequencyMax", &T::_idleDialogueFrequencyMax);
}

void StealthAgent::FiringPattern::Describe(TypeBuilder<FiringPattern>& type)
{
    using T = FiringPattern;
    // The running values _stepTime and _index are left out, since they belong to play and not to
    // the authored pattern.
    type.Field("_entry", &T::_entry);
}

// Meant to be asked once a frame, since each call adds one frame's time. With entries 0.2, 0.2 and
// 1 it says yes after 0.2 s, again after 0.2 s, then after 1 s, and starts over at the first
// entry.
bool StealthAgent::FiringPattern::ShouldFire()
{
    // Without a pattern there is no delay to wait for, so the answer is yes on every call.
    if (_entry.empty())
        return true;
    _stepTime += Time::delta();
    // Keeps the index inside the list even if the list has become shorter since the last call.
    _index = std::clamp(_index, 0, int(_entry.size()) - 1);
    if (_stepTime < _entry[size_t(_index)])
        return false;
    // Time beyond the entry is dropped and not carried into the next delay, so at most one shot
    // comes from a call.
    _stepTime = 0;
    _index = (_index + 1) % int(_entry.size());
    return true;
}

void StealthAgent::FiringPattern::Reset()
{
    _stepTime = 0;
    _index = 0;
}

void StealthAgent::ShooterChaseParameters::Describe(TypeBuilder<ShooterChaseParameters>& type)
{
    using T = ShooterChaseParameters;
    type.Field("_stateTriggerName", &T::_stateTriggerName)
        .Field("_movementSpeed", &T::_movementSpeed)
        .Field("_firingMinDistance", &T::_firingMinDistance)
        .Field("_firingMaxDistance", &T::_firingMaxDistance)
        .Field("_firingRepeatTime", &T::_firingRepeatTime)
        .Field("_firingAccuracy", &T::_firingAccuracy)
        .Field("_firingPattern", &T::_firingPattern)
        .Field("_eyeColour", &T::_eyeColour)
        .Field("_maxFiringAngle", &T::_maxFiringAngle)
        .Field("_firingRotateSpeed", &T::_firingRotateSpeed)
        .Field("_followPathWhenAttacking", &T::_followPathWhenAttacking)
        .Field("_idleDialogueLine", &T::_idleDialogueLine)
        .Field("_idleDialogueFrequencyMin", &T::_idleDialogueFrequencyMin)
        .Field("_idleDialogueFrequencyMax", &T::_idleDialogueFrequencyMax)
        .Field("_damagedDialogueLine", &T::_damagedDialogueLine)
        .Field("_chanceToTalkWhenDamagedPerHp", &T::_chanceToTalkWhenDamagedPerHp)
        .Field("_destroyedDialogueLine", &T::_destroyedDialogueLine)
        .Field("_chanceToTalkWhenDestroyed", &T::_chanceToTalkWhenDestroyed);
}

void StealthAgent::DeadParameters::Describe(TypeBuilder<DeadParameters>& type)
{
    type.Field("_stateTriggerName", &DeadParameters::_stateTriggerName);
}

void StealthAgent::Describe(TypeBuilder<StealthAgent>& type)
{
    using T = StealthAgent;
    // Each string is written apart from its member, so renaming a member leaves the registered
    // name as it was.
    type.Field("_patrolParameters", &T::_patrolParameters)
        .Field("_investigateParameters", &T::_investigateParameters)
        .Field("_chaseParameters", &T::_chaseParameters)
        .Field("_shooterChaseParameters", &T::_shooterChaseParameters)
        .Field("_deadParameters", &T::_deadParameters)
        .Field("_behaviourType", &T::_behaviourType)
        .Field("_eyeMaterial", &T::_eyeMaterial)
        .Field("_patrolPath", &T::_patrolPath)
        .Field("_stealthSense", &T::_stealthSense)
        .Field("_animator", &T::_animator)
        .Field("_weaponFirePrefab", &T::_weaponFirePrefab)
        .Field("_weaponFireOrigin", &T::_weaponFireOrigin)
        .Field("_weaponFireAccuracy", &T::_weaponFireAccuracy)
        .Field("_bodyTurnSoundEffectName", &T::_bodyTurnSoundEffectName)
        .Field("_movementSoundEffectName", &T::_movementSoundEffectName)
        .Field("_headTurnSoundEffectName", &T::_headTurnSoundEffectName)
        .Field("_dialogueMaxDistance", &T::_dialogueMaxDistance)
        .Field("_weaponLookAt", &T::_weaponLookAt)
        .Field("_chargeProjectilePrefab", &T::_chargeProjectilePrefab)
        .Field("_chargeProjectileChargeUp", &T::_chargeProjectileChargeUp)
        .Field("_chargeProjectilChargeUpRoot", &T::_chargeProjectilChargeUpRoot)
        .Field("_chargeTime", &T::_chargeTime)
        .Operation("StartPatrol", &T::StartPatrol)
        .Operation("StartChargeAttack", &T::StartChargeAttack);
}

// Constructor and destructor are defined here because the header only declares the state classes,
// and unique_ptr needs their full types to delete them.
StealthAgent::StealthAgent() = default;
StealthAgent::~StealthAgent() = default;

void StealthAgent::Check() const
{
    if (!GetComponent<NavAgent>())
        throw ContentError("a stealth agent needs a NavAgent on its object");
    if (!_stealthSense)
        throw ContentError("a stealth agent needs a \"_stealthSense\"");
    // Both kinds of shot start at this transform, and FireAt would quietly fire nothing without
    // it.
    if (!_weaponFireOrigin && (_weaponFirePrefab || _chargeProjectilePrefab))
        throw ContentError("a stealth agent that fires needs a \"_weaponFireOrigin\"");
    _bodyTurnSoundEffectName.Check();
    _movementSoundEffectName.Check();
    _headTurnSoundEffectName.Check();
}

void StealthAgent::OnFirstFrame()
{
    if (auto* source = GetComponent<AudioSource>())
        _audioSource = &source->object();
    _navMeshAgent = GetComponent<NavAgent>();
    _characterLookAt = GetComponent<CharacterLookAt>();
    if (_characterLookAt)
        _characterLookAt->setRotateSoundEffect(_headTurnSoundEffectName);
    _lifetimeObjectManager = LifetimeObjectManager::Find();
    // Starting from the present yaw keeps the first OnFrame from taking the authored heading for a
    // turn.
    _prevAngle = transform().eulerAngles().y;

    _patrolState = std::make_unique<PatrolState>(_patrolPath.get(), _patrolParameters);
    _investigateState = std::make_unique<InvestigateState>(_investigateParameters);
    _chaseState = std::make_unique<ChaseState>(_chaseParameters);
    _shooterChaseState = std::make_unique<ShooterChaseState>(_patrolPath.get(), _shooterChaseParameters);
    _deadState = std::make_unique<DeadState>(_deadParameters);
    // Each state must know its agent before SwitchState can enter it, so all five are initialised
    // first, not just the starting one.
    for (AgentState* state :
         std::initializer_list<AgentState*>{_patrolState.get(), _investigateState.get(), _chaseState.get(),
                                            _shooterChaseState.get(), _deadState.get()})
        state->Init(*this);

    // Without a NavAgent no state is entered here, and OnFrame returns early.
    if (!_navMeshAgent)
        return;
    // The cast gives both arms of the choice the same type, which two unrelated unique_ptr targets
    // would not have.
    SwitchState(_behaviourType == BehaviourType::Shooter ? static_cast<AgentState*>(_shooterChaseState.get())
                                                         : _patrolState.get());
}

// Leaves the old state before it enters the new one. Passing the state that is already current
// exits and enters it again, which restarts it; passing null leaves the agent with no state, and
// OnFrame then does nothing.
void StealthAgent::SwitchState(AgentState* state)
{
    if (_currentState)
        _currentState->Exit();
    // Set before Enter, so that code run from Enter already sees the new state as current, and a
    // further switch from there exits the right one.
    _currentState = state;
    if (_currentState)
        _currentState->Enter();
}

void StealthAgent::StartPatrol()
{
    SwitchState(_patrolState.get());
}

void StealthAgent::StartInvestigate(StealthObject* so)
{
    // The target goes in before the switch, because Enter runs inside SwitchState and may already
    // need it.
    _investigateState->setTarget(so);
    SwitchState(_investigateState.get());
}

void StealthAgent::StartChase(StealthObject* so)
{
    _chaseState->setTarget(so);
    SwitchState(_chaseState.get());
}

void StealthAgent::AlertToTarget(StealthObject* target)
{
    // The dead stay dead, and one that was never started has nothing to switch.
    if (!_currentState || _currentState == _chaseState.get() || _currentState == _deadState.get())
        return;
    // An agent that is already investigating starts again with the new target.
    StartInvestigate(target);
}

void StealthAgent::SetGroup(StealthAgentGroup* group)
{
    _group = group;
}

int StealthAgent::alertLevel() const
{
    // An agent without a state counts as level 0.
    return _currentState ? _currentState->alertLevel() : 0;
}

std::string StealthAgent::description() const
{
    return _currentState ? _currentState->description() : std::string();
}

// The state goes first, so that a speed, look target or idle list that it sets takes effect in the
// same frame. An agent that is not close to the player skips all of this, and its idle line timer
// stands still meanwhile.
void StealthAgent::OnFrame()
{
    if (!_currentState || !_navMeshAgent || !HealthBar::IsCloseToPlayer(transform(), 0))
        return;
    _currentState->Update();
    NavAgent& nav = *_navMeshAgent;

    // Height is taken out, so that a slope or step on the path does not count as a wrong heading.
    const Vec3 steering = Normalised(Horizontal(nav.steeringPoint() - transform().position()));

    // The limit is on the squared speed, so it lies at about 0.22 m/s. The creep of 0.05 m/s used
    // below while turning stays under it and makes no movement sound.
    const bool moving = LengthSquared(nav.velocity()) > 0.05f;
    // The channel doubles as the record that the loop is playing, so Play is called on the change
    // to moving and not on every frame.
    if (moving && !_movementChannel)
        _movementChannel = _movementSoundEffectName.Play(transform());
    else if (!moving && _movementChannel)
        SoundEffect::StopLoop(_movementChannel);

    const float yaw = transform().eulerAngles().y;
    // This compares with the last frame, so it catches a turn from any source. A step across 360
    // degrees gives a large difference and still counts as turning.
    if (std::abs(yaw - _prevAngle) > 0.001f) {
        if (!_bodyTurnChannel)
            _bodyTurnChannel = _bodyTurnSoundEffectName.Play(transform());
    } else if (_bodyTurnChannel) {
        SoundEffect::StopLoop(_bodyTurnChannel);
    }
    _prevAngle = yaw;

    // A dot product within 0.003 of 1 means a heading within about 4.4 degrees of the path.
    // Further off, the agent almost stops until it has turned, unless it may turn while moving.
    if (_turnWhileMoving || std::abs(Dot(transform().forward(), steering) - 1) < 0.003f)
        nav.speed = _movementSpeed;
    else
        nav.speed = 0.05f;

    // The timer rests while a line is being spoken, so the pause is counted from the end of that
    // line.
    if (_idleDialogueList && !_playingDialogue) {
        _idleDialogueTimer -= Time::delta();
        if (_idleDialogueTimer <= 0) {
            StartDialogue(*_idleDialogueList, false);
            // A new pause is drawn even if StartDialogue refused the line, for example because the
            // player was too far away; otherwise it would try again on each frame.
            SelectIdleDialogue();
        }
    }

    // Passed on every frame, null included, so clearing the look target reaches the head and the
    // weapon too.
    if (_characterLookAt)
        _characterLookAt->setLookTarget(_lookTarget.get());
    if (_weaponLookAt)
        _weaponLookAt->setTarget(_lookTarget.get());
}

// Speaks one line, picked at random from the list. An unimportant line gives way to one that is
// being spoken, while an important one is sent anyway; neither is spoken without a headset or
// beyond _dialogueMaxDistance.
void StealthAgent::StartDialogue(const std::vector<std::string>& dialogue, bool important)
{
    DialogueSystem* system = DialogueSystem::instance();
    if (!system || dialogue.empty() || (!important && _playingDialogue))
        return;
    const std::string& block = dialogue[size_t(Random::Range(0, int(dialogue.size())))];
    const Transform* head = PlayerRig::headset();
    if (!head || Distance(head->position(), transform().position()) > _dialogueMaxDistance)
        return;
    // Set before Play, so that a finish reported from inside Play would not be overwritten here.
    _playingDialogue = true;
    Object* source = _audioSource ? _audioSource.get() : &object();
    system->Play(
        block, source,
        [self = Ref<StealthAgent>(this)](const DialogueSystem::DialogueBlock*) {
            if (self)
                self->_playingDialogue = false;
        },
        DialogueSystem::DialogueType::Secondary);
}

void StealthAgent::SetIdleDialogue(const std::vector<std::string>& list, float minFrequency, float maxFrequency)
{
    // Just the address is kept, so the list must live until it is replaced or cleared.
    _idleDialogueList = &list;
    _idleMinFrequency = minFrequency;
    _idleMaxFrequency = maxFrequency;
    SelectIdleDialogue();
}

void StealthAgent::SelectIdleDialogue()
{
    _idleDialogueTimer = Random::Range(_idleMinFrequency, _idleMaxFrequency);
}

void StealthAgent::SetEyeColour(Colour colour)
{
    if (_eyeMaterial)
        _eyeMaterial->SetColour("_EmissionColor", colour);
}

void StealthAgent::SetTrigger(const std::string& name)
{
    if (_animator && !name.empty())
        _animator->SetTrigger(name);
}

void StealthAgent::ResetTrigger(const std::string& name)
{
    // The parameter is cleared as a bool, so the same name serves SetTrigger and this.
    if (_animator && !name.empty())
        _animator->SetBool(name, false);
}

// Turns on the spot towards the target, with a band of 4 degrees either side of the limit so that
// it does not start and stop in turn near it. With a limit of 10, turning begins above 14 degrees
// and goes on until the angle is below 6.
void StealthAgent::RotateToFaceTarget(const StealthObject& target, float maxAngleToTarget, float rotateSpeed)
{
    const Vec3 wanted = Horizontal(target.transform().position() - transform().position());
    // A target straight above or below leaves no horizontal direction to face.
    if (wanted == Vec3(0))
        return;
    const float a = Angle(transform().forward(), wanted);
    if (!_rotating) {
        if (a <= maxAngleToTarget + 4)
            return;
        _rotating = true;
    } else if (a < maxAngleToTarget - 4) {
        _rotating = false;
        return;
    }
    // The step is capped by the frame time: 120 degrees a second over 0.02 s turns it by 2.4
    // degrees at most.
    transform().setRotation(
        RotateTowards(transform().rotation(), LookRotation(Normalised(wanted)), rotateSpeed * Time::delta()));
}

// One step of a turn, to be called each frame until it returns true. The answer is judged after
// the step and compares forward directions, so a difference in roll does not hold it up.
bool StealthAgent::RotateToAngle(Quat rotation, float closeEnoughAngle, float rotateSpeed)
{
    transform().setRotation(RotateTowards(transform().rotation(), rotation, rotateSpeed * Time::delta()));
    return Angle(transform().forward(), rotation * kForward) < closeEnoughAngle;
}

void StealthAgent::FireAt(const StealthObject& target, int fireIndex, float forceFireAccuracy,
                          const TemplatePtr& projectilePrefab)
{
    // An empty projectilePrefab falls back to the normal shot.
    const TemplatePtr& prefab = projectilePrefab ? projectilePrefab : _weaponFirePrefab;
    if (!prefab || !_weaponFireOrigin)
        return;
    // With no accuracy listed, a shot goes straight.
    float jitter = forceFireAccuracy;
    // Shots past the end of the list use its last entry. With 8, 4 and 1 listed, shot 0 may stray
    // 8 degrees and shot 5 is clamped to index 2, which allows 1 degree.
    if (fireIndex != -1)
        jitter = _weaponFireAccuracy.empty()
                     ? 0
                     : _weaponFireAccuracy[size_t(std::clamp(fireIndex, 0, int(_weaponFireAccuracy.size()) - 1))];

    // The aim is taken from the muzzle and not from the agent's own position, since the shot
    // starts there.
    const Vec3 muzzle = _weaponFireOrigin->position();
    Vec3 euler = EulerAngles(LookRotation(Normalised(target.transform().position() - muzzle)));
    // Only yaw is disturbed, so a shot can miss to the side but keeps the target's height. A
    // jitter of 5 spreads it evenly from 5 degrees left to 5 degrees right.
    euler.y += Random::Range(-jitter, jitter);
    Object& shot = LifetimeObjectManager::Spawn(_lifetimeObjectManager.get(), prefab, muzzle, Euler(euler), false);
    // The template may lack a Projectile; the object is then spawned without these links.
    if (auto* projectile = shot.GetComponent<Projectile>()) {
        projectile->setFiringObject(&transform());
        projectile->setLifetimeObjectManager(_lifetimeObjectManager.get());
    }
}

void StealthAgent::StartChargeAttack()
{
    StartRoutine(FireChargedShot());
}

// Shows the charge-up, waits for _chargeTime and then fires one straight shot. A call during a
// running charge ends at once, so charges do not overlap.
Routine StealthAgent::FireChargedShot()
{
    if (_blockFiring)
        co_return;
    // The target is fixed when the charge starts, so a change of state does not redirect the shot.
    // Its position is read when the shot is fired, so the shot follows a target that moved
    // meanwhile.
    const Ref<StealthObject> target = _currentState ? _currentState->currentTarget() : nullptr;
    Ref<Object> chargeUp;
    if (_chargeProjectileChargeUp) {
        // Under its root it keeps the place that it was authored with there.
        Transform* root = _chargeProjectilChargeUpRoot.get();
        Object& copy = root ? Instantiate(_chargeProjectileChargeUp, {.parent = root})
                            : Instantiate(_chargeProjectileChargeUp, {transform().position(), transform().rotation()});
        if (_lifetimeObjectManager)
            _lifetimeObjectManager->AddLifetimeObject(copy);
        chargeUp = &copy;
    }
    _blockFiring = true;
    // The current frame counts towards the charge. With frames of 0.25 s and a _chargeTime of 1,
    // the checks see 0.25, 0.5, 0.75 and 1, and the fourth one fires.
    float waitTime = Time::delta();
    co_await EndOfFrame();
    for (;;) {
        // Death is tested on every pass, so an agent that dies while charging drops the shot at
        // the end of that frame and still removes its charge-up.
        const bool dead = _currentState == _deadState.get();
        if (dead || waitTime >= _chargeTime) {
            _blockFiring = false;
            // The target may have gone since the start, in which case the charge ends without a
            // shot. The index of -1 with an accuracy of 0 bypasses the listed jitter.
            if (!dead && target)
                FireAt(*target, -1, 0, _chargeProjectilePrefab);
            // Empty if no charge-up was configured, or if something else has destroyed it by now.
            if (chargeUp)
                chargeUp->Destroy();
            co_await NextFrame();
            co_return;
        }
        waitTime += Time::delta();
        co_await EndOfFrame();
    }
}

void StealthAgent::OnDamaged(float hp, Transform*)
{
    if (_currentState)
        _currentState->Damaged(hp);
}

void StealthAgent::OnDestroyed(Transform*)
{
    // The states are built in OnFirstFrame; until then there is nothing to switch to, and the call
    // is ignored.
    if (!_deadState)
        return;
    // The state in which it was destroyed hears of it first, while it is still current and before
    // its Exit.
    if (_currentState)
        _currentState->Destroyed();
    SwitchState(_deadState.get());
    if (_characterLookAt)
        _characterLookAt->setEnabled(false);
    // Ends the loops that may be running from the last frame.
    StopSounds();
}

void StealthAgent::OnDisable()
{
    StopSounds();
}

void StealthAgent::StopSounds()
{
    SoundEffect::StopLoop(_bodyTurnChannel);
    SoundEffect::StopLoop(_movementChannel);
}

void StealthAgent::OnDrawDebug()
{
    if (_currentState)
        _currentState->OnDrawGizmos();
}

}
