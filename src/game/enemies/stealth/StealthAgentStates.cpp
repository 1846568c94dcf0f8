/*
 * Runs the behaviour of a stealth agent as a set of states with Enter, Update and Exit. Patrol
 * hands over to investigate when something draws attention; investigate leads to chase or back to
 * patrol, and chase falls back to patrol when its target is lost. States never switch each other
 * directly: they call StartPatrol, StartInvestigate or StartChase on the agent, and code after
 * such a call has to allow for the agent having left the state. The shooter state makes no such
 * calls and carries what it noticed in one frame into the next.
 */
#include "game/enemies/stealth/StealthAgentStates.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/DebugLines.h"
#include "engine/system/Random.h"
#include "game/enemies/stealth/StealthAgentGroup.h"
#include "game/enemies/stealth/StealthInvestigateInteraction.h"
#include "game/enemies/stealth/StealthObject.h"
#include "game/enemies/stealth/StealthPatrolPath.h"
#include "game/enemies/stealth/StealthSense.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

void SetObjectActive(const Ref<Object>& object, bool active)
{
    // The objects a state switches on and off are optional, so a null one is skipped.
    if (object)
        object->SetActive(active);
}

/// The horizontal angle between the agent's facing and the direction to `target`.
float HorizontalAngleTo(const StealthAgent& agent, const StealthObject& target)
{
    // Height is dropped from both vectors, so a target straight ahead but on a roof still gives an
    // angle of 0.
    const Vec3 to = Horizontal(target.transform().position() - agent.transform().position());
    return Angle(Horizontal(agent.transform().forward()), to);
}

StealthObject* ObjectOfInterest(const StealthAgent& agent)
{
    StealthSense* sense = agent.stealthSense();
    return sense ? sense->GetObjectOfInterest() : nullptr;
}

bool Sees(const StealthAgent& agent, const StealthObject& target)
{
    const StealthSense* sense = agent.stealthSense();
    // An agent without a sense sees nothing, so it never passes a visibility test and does not
    // fire.
    return sense && sense->IsObjectVisible(target, true, false);
}

}

// Patrol

PatrolState::PatrolState(StealthPatrolPath* path, StealthAgent::PatrolParameters parameters)
    : _parameters(std::move(parameters)), _path(path)
{}

void PatrolState::Init(StealthAgent& agent)
{
    _agent = &agent;
    // Only Init sets the index back to 0. Enter leaves it alone, so a round broken off by an
    // investigation resumes at the point the agent was heading for.
    _pathIndex = 0;
}

void PatrolState::Enter()
{
    // Investigate and chase can leave the nav agent stopped, and their Exit does not release it.
    // Without this line the agent could have a destination and still stand still.
    _agent->navMeshAgent()->setStopped(false);
    _agent->SetTrigger(_parameters._stateTriggerName);
    _agent->setMovementSpeed(_parameters._movementSpeed);
    _agent->SetIdleDialogue(_parameters._idleDialogueLine, _parameters._idleDialogueFrequencyMin,
                            _parameters._idleDialogueFrequencyMax);
    SetObjectActive(_parameters._objectEnable, true);
    _agent->SetEyeColour(_parameters._eyeColour);
    GoToPoint();
}

void PatrolState::GoToPoint()
{
    if (!_path)
        return;
    _currentPoint = _path->GetPatrolPoint(_pathIndex);
    if (_currentPoint)
        _agent->navMeshAgent()->SetDestination(_currentPoint->transform().position());
    _pauseTimer = 0;
}

void PatrolState::Update()
{
    const NavAgent& nav = *_agent->navMeshAgent();
    // The distance means little while a path is still being computed or when there is none, so
    // both cases are ruled out before the agent counts as arrived.
    bool arrived = !nav.isPathPending() && nav.remainingDistance() < 0.05f && nav.hasPath();
    // At a point with a facing angle, arrival also waits for the turn to finish, so the pause
    // below starts only when the agent faces the right way.
    if (arrived && _currentPoint && _currentPoint->useFacingAngle())
        arrived = _agent->RotateToAngle(_currentPoint->transform().rotation(), 5, nav.angularSpeed);
    if (arrived && _currentPoint) {
        _pauseTimer += Time::delta();
        // GoToPoint zeroes the timer, so each stop is timed afresh. With a pause time of 2 the
        // agent leaves on the first frame that takes the timer above 2.
        if (_pauseTimer > _currentPoint->pauseTime() && _path) {
            _pathIndex = _path->GetNextPatrolPoint(_pathIndex);
            GoToPoint();
        }
    }
    if (StealthObject* interest = ObjectOfInterest(*_agent))
        _agent->StartInvestigate(interest);
}

void PatrolState::Exit()
{
    SetObjectActive(_parameters._objectEnable, false);
    _agent->ResetTrigger(_parameters._stateTriggerName);
    _agent->ClearIdleDialogue();
}

std::string PatrolState::description() const
{
    return fmt::format("Patrol: {}", _pathIndex);
}

// Investigate

void InvestigateState::Enter()
{
    // The target has to be set before Enter, which takes the first destination and the look target
    // from it.
    _scanning = false;
    _agent->SetTrigger(_parameters._stateTriggerName);
    NavAgent& nav = *_agent->navMeshAgent();
    if (_target) {
        _cachedTargetPosition = _target->transform().position();
        nav.SetDestination(_cachedTargetPosition);
    }
    _investigateTimer = 0;
    _stateTimer = 0;
    _agent->setMovementSpeed(_parameters._movementSpeed);
    _agent->StartDialogue(_parameters._investigateDialogueLine, true);
    _agent->setLookTarget(_target ? &_target->transform() : nullptr);
    SetObjectActive(_parameters._objectEnable, true);
    _agent->SetEyeColour(_parameters._eyeColour);
}

void InvestigateState::Update()
{
    // A target that has gone is never read again: the agent simply goes back to its round.
    StealthObject* target = _target.get();
    if (!target) {
        _agent->StartPatrol();
        return;
    }
    NavAgent& nav = *_agent->navMeshAgent();
    const Vec3 at = target->transform().position();
    // A new path is requested only after the target has moved more than 0.2 from the last
    // destination, so small jitter does not cause a path request every frame.
    if (Distance(at, _cachedTargetPosition) > 0.2f) {
        nav.SetDestination(at);
        _cachedTargetPosition = at;
    }

    const bool near = nav.remainingDistance() < 2.5f;
    if (near) {
        nav.setStopped(true);
        _agent->RotateToFaceTarget(*target, 5, _parameters._staticTurnSpeed);
    } else {
        nav.setStopped(false);
    }

    if (_scanning) {
        // Scan time counts only within 2.5 of the target. If the target moves off, the agent
        // follows and the count resumes where it stood.
        if (near)
            _investigateTimer += Time::delta();
        if (_investigateTimer > _parameters._investigateTime) {
            // The object is silenced before patrol starts, since patrol investigates whatever the
            // sense reports and could be drawn straight back to it.
            target->StopAttactingAttention();
            // Fetched before the switch and held in its own reference, so the target itself need
            // not be read after the agent has left this state.
            const Ref<StealthInvestigateInteraction> interaction =
                target->GetComponent<StealthInvestigateInteraction>();
            _agent->StartPatrol();
            if (interaction)
                interaction->StealthAgentInvestigateCompleted();
            return;
        }
    } else if (near && !nav.isPathPending()) {
        _agent->SetTrigger(_parameters._scanTriggerName);
        nav.setStopped(true);
        _scanning = true;
        _agent->StartDialogue(_parameters._scanStartDialogueLine, true);
    }

    // Unlike the scan timer, this one also runs during the walk. With a transition time of 4 and a
    // walk of 3 seconds, about 1 second of scanning is left before the chase decision, unless the
    // scan time runs out first.
    _stateTimer += Time::delta();

    // A lower number wins: an object of priority 1 takes over from one of priority 2, while an
    // equal priority keeps the current target.
    if (StealthObject* better = ObjectOfInterest(*_agent); better && better->priority() < target->priority()) {
        _agent->StartInvestigate(better);
        return;
    }
    if (!_target)  // a line or a listener may have taken it meanwhile
        return _agent->StartPatrol();

    // Only an enemy can lead to a chase. When the time is up it must also be in view at that
    // moment; otherwise the agent gives up and returns to patrol.
    if (_stateTimer >= _parameters._transitionToChaseTime && target->objectType() == StealthObject::Type::Enemy) {
        if (Sees(*_agent, *target)) {
            _agent->StartChase(target);
            return;
        }
        _agent->StartDialogue(_parameters._scanFinishDialogueLine, true);
        _agent->StartPatrol();
    }
}

void InvestigateState::Exit()
{
    if (_scanning)
        _agent->StartDialogue(_parameters._scanFinishDialogueLine, true);
    SetObjectActive(_parameters._objectEnable, false);
    _agent->ResetTrigger(_parameters._stateTriggerName);
    _agent->ResetTrigger(_parameters._scanTriggerName);
    _scanning = false;
    _agent->setLookTarget(nullptr);
}

int InvestigateState::alertLevel() const
{
    // An enemy counts as 1, which the group reads as Spotted. Investigating anything else leaves
    // the group's level unaffected.
    return _target && _target->objectType() == StealthObject::Type::Enemy ? 1 : 0;
}

std::string InvestigateState::description() const
{
    return fmt::format("Investigate: {}{}", _target ? _target->name() : std::string(), _scanning ? " (scanning)" : "");
}

// Chase

void ChaseState::Enter()
{
    // Puts off the first new destination until this second has run down; until then the agent
    // keeps the one it already had.
    _targetPathTimer = 1;
    // With the target gone, or out of view for longer than it allows, the agent is back on patrol already.
    if (!UpdateTarget())
        return;
    _agent->SetTrigger(_parameters._stateTriggerName);
    _agent->setMovementSpeed(_parameters._movementSpeed);
    _agent->setTurnWhileMoving(true);
    _aimTargetTimer = 0;
    _lastFiringTime = 0;
    _firingCount = 0;
    _alertedGroup = false;
    SetObjectActive(_parameters._objectEnable, true);
    _agent->SetEyeColour(_parameters._eyeColour);
    if (_target->isPlayer()) {
        _agent->StartDialogue(_parameters._startChaseDialogueLine, true);
        _agent->SetIdleDialogue(_parameters._sightedTargetIdle, _parameters._idleDialogueFrequencyMin,
                                _parameters._idleDialogueFrequencyMax);
    } else {
        _agent->ClearIdleDialogue();
    }
    _agent->setLookTarget(&_target->transform());
}

void ChaseState::Update()
{
    // A target that has gone is never read again.
    if (!_target) {
        _agent->StartPatrol();
        return;
    }
    // Released every frame, it walks on as soon as the target is no longer close.
    NavAgent& nav = *_agent->navMeshAgent();
    nav.setStopped(false);
    if (!nav.isPathPending() && nav.remainingDistance() < _parameters._minimumDistance)
        nav.setStopped(true);
    // The player's headset within 2 units halts the agent whatever it is chasing, so it does not
    // walk into the player.
    if (const Transform* head = PlayerRig::headset();
        head && Distance(head->position(), _agent->transform().position()) < 2)
        nav.setStopped(true);
    if (nav.isStopped())
        _agent->RotateToFaceTarget(*_target, _parameters._maxFiringAngle, _parameters._firingRotateSpeed);

    // On false the agent has already been switched to patrol, so nothing more may be done for the
    // chase here.
    if (!UpdateTarget())
        return;
    if (!_target || !_target->isAttractingAttention())
        _agent->StartPatrol();
}

bool ChaseState::UpdateTarget()
{
    StealthObject* target = _target.get();
    if (!target) {
        _agent->StartPatrol();
        return false;
    }
    _targetPathTimer -= Time::delta();
    const bool visible = Sees(*_agent, *target);
    const Vec3 at = target->transform().position();
    // The timer restarts even when no destination is set. An unseen target therefore leaves the
    // last destination in place, and the agent goes on to where it last aimed.
    if (_targetPathTimer <= 0) {
        _targetPathTimer = _pathRefreshTime;
        if (visible && Distance(at, _agent->transform().position()) > _parameters._minimumDistance)
            _agent->navMeshAgent()->SetDestination(at);
    }

    if (visible) {
        // Zero marks the first frame of a sighting, because the timer grows just below and returns
        // to 0 when sight is lost. The line is thus spoken once per sighting.
        if (_aimTargetTimer == 0) {
            _agent->StartDialogue(_parameters._sightedTargetDialogueLine, true);
            _agent->SetIdleDialogue(_parameters._sightedTargetIdle, _parameters._idleDialogueFrequencyMin,
                                    _parameters._idleDialogueFrequencyMax);
        }
        // Any glimpse restarts the countdown to giving up: with a limit of 5, four seconds out of
        // sight followed by one visible frame count for nothing.
        _lostTargetTimer = 0;
        _aimTargetTimer += Time::delta();
        _agent->ResetTrigger(_parameters._lostTargetTriggerName);
        _agent->SetTrigger(_parameters._sightedTargetTriggerName);
        _agent->setLookTarget(&target->transform());
        // The flag is cleared only in Enter, so the group is alerted at most once per chase, even
        // if the target is lost and found again.
        if (_aimTargetTimer > _parameters._alertAgentGroupTime && !_alertedGroup) {
            _alertedGroup = true;
            if (StealthAgentGroup* group = _agent->group())
                group->AlertGroup(target);
        }
        // Shots are timed on the sighting clock. With a start time of 1 and a repeat time of 2,
        // the first shot comes just after 2, as the last firing time begins at 0, and the next
        // just after 4. The target reference is tested again because the calls above may have led
        // to its removal.
        if (_aimTargetTimer > _parameters._firingStartTime && _target &&
            _aimTargetTimer - _lastFiringTime > _parameters._firingRepeatTime &&
            HorizontalAngleTo(*_agent, *target) < _parameters._maxFiringAngle) {
            _agent->FireAt(*target, _firingCount, 0, nullptr);
            ++_firingCount;
            _lastFiringTime = _aimTargetTimer;
        }
        return true;
    }

    // Becomes false when the limit is passed and patrol has been started, which tells the caller
    // to stop.
    bool current = true;
    _lostTargetTimer += Time::delta();
    if (_lostTargetTimer > _parameters._loseTargetTime) {
        _agent->StartPatrol();
        current = false;
    }
    // Only a sighting longer than 1.5 seconds earns a remark when it ends. The reset below keeps
    // it from being repeated on the following frames.
    if (_aimTargetTimer > 1.5f) {
        _agent->StartDialogue(_parameters._lostTargetDialogueLine, true);
        _agent->SetIdleDialogue(_parameters._lostTargetIdle, _parameters._idleDialogueFrequencyMin,
                                _parameters._idleDialogueFrequencyMax);
    }
    // Besides starting the next sighting afresh, this drops alertLevel() from 2 to 1 at once,
    // since that is read from the same timer.
    _aimTargetTimer = 0;
    _lastFiringTime = 0;
    _firingCount = 0;
    _agent->setLookTarget(nullptr);
    _agent->SetTrigger(_parameters._lostTargetTriggerName);
    _agent->ResetTrigger(_parameters._sightedTargetTriggerName);
    return current;
}

void ChaseState::Exit()
{
    _agent->ResetTrigger(_parameters._stateTriggerName);
    _agent->setTurnWhileMoving(false);
    SetObjectActive(_parameters._objectEnable, false);
    if (_target && _target->isPlayer())
        _agent->StartDialogue(_parameters._endChaseDialogueLine, true);
    _agent->setLookTarget(nullptr);
}

void ChaseState::OnDrawGizmos()
{
    const Vec3 destination = _agent->navMeshAgent()->destination();
    // The sphere shrinks as the next path refresh nears: with a refresh time of 1 and 0.25 left,
    // its radius is 0.125.
    if (_targetPathTimer > 0)
        DebugLines::Sphere(destination, 0.5f * _targetPathTimer / _pathRefreshTime, Colour::Rgb(0, 1, 1));
    else
        DebugLines::Sphere(destination, 0.5f, Colour::Rgb(1, 0, 0));
}

std::string ChaseState::description() const
{
    return fmt::format("Chase: {}", _target ? _target->name() : std::string());
}

// Shooter

ShooterChaseState::ShooterChaseState(StealthPatrolPath* path, StealthAgent::ShooterChaseParameters parameters)
    : _parameters(std::move(parameters)), _path(path)
{}

void ShooterChaseState::Enter()
{
    _agent->navMeshAgent()->setStopped(false);
    _agent->SetTrigger(_parameters._stateTriggerName);
    _agent->setMovementSpeed(_parameters._movementSpeed);
    if (_parameters._followPathWhenAttacking)
        _agent->setTurnWhileMoving(true);
    _agent->SetIdleDialogue(_parameters._idleDialogueLine, _parameters._idleDialogueFrequencyMin,
                            _parameters._idleDialogueFrequencyMax);
    GoToPoint();
    _firingRepeatTimer = 0;
    _agent->SetEyeColour(_parameters._eyeColour);
}

void ShooterChaseState::GoToPoint()
{
    if (!_path)
        return;
    if (const StealthPatrolPoint* point = _path->GetPatrolPoint(_pathIndex))
        _agent->navMeshAgent()->SetDestination(point->transform().position());
}

void ShooterChaseState::Update()
{
    if (_firingRepeatTimer > 0)
        _firingRepeatTimer -= Time::delta();

    NavAgent& nav = *_agent->navMeshAgent();
    StealthObject* target = _target.get();
    const bool followPath = _parameters._followPathWhenAttacking;
    // Both the flag and the target were set at the end of the previous Update. The route is walked
    // when no enemy is noticed, when the agent keeps to its path while attacking, or when the
    // target has gone.
    if (!_enemyVisible || followPath || !target) {
        if (!nav.isPathPending() && nav.remainingDistance() < 0.5f && nav.hasPath() && _path) {
            const StealthPatrolPoint* point = _path->GetPatrolPoint(_pathIndex);
            _pauseTimer += Time::delta();
            // An index without a point is skipped at once instead of being waited at.
            if (!point || _pauseTimer >= point->pauseTime()) {
                _pathIndex = _path->GetNextPatrolPoint(_pathIndex);
                GoToPoint();
                _pauseTimer = 0;
            }
            if (followPath)
                nav.turnsItself = !_enemyVisible;
        }
    } else if (_path) {
        StealthPatrolPoint* closest = _path->GetClosestPatrolPointTo(target->transform().position());
        // Comparing with the current point avoids setting the same destination every frame.
        // Storing the index lets the ordinary round continue from here once the enemy is gone.
        if (closest && closest != _path->GetPatrolPoint(_pathIndex)) {
            nav.SetDestination(closest->transform().position());
            _pathIndex = closest->index();
        }
    }

    if (_enemyVisible && target) {
        if (nav.isStopped())
            _agent->RotateToFaceTarget(*target, followPath ? 0 : _parameters._maxFiringAngle,
                                       _parameters._firingRotateSpeed);
        else if (followPath)
            _agent->RotateToFaceTarget(*target, 0, _parameters._firingRotateSpeed);
        // Squared distances are compared, which saves a square root. With a band of 3 to 10 the
        // limits are 9 and 100: a target at distance 5 gives 25 and is in range, while one at
        // exactly 3 is not.
        const float distanceSquared = LengthSquared(target->transform().position() - _agent->transform().position());
        const bool inRange = distanceSquared > _parameters._firingMinDistance * _parameters._firingMinDistance &&
                             distanceSquared < _parameters._firingMaxDistance * _parameters._firingMaxDistance &&
                             Sees(*_agent, *target);
        if (inRange) {
            _agent->setLookTarget(&target->transform());
            // The order matters: the firing pattern is asked only once the repeat time is over and
            // the target lies within the firing angle.
            if (_firingRepeatTimer <= 0 && HorizontalAngleTo(*_agent, *target) < _parameters._maxFiringAngle &&
                _parameters._firingPattern.ShouldFire() && !_agent->blockFiring()) {
                _agent->FireAt(*target, -1, _parameters._firingAccuracy, nullptr);
                _firingRepeatTimer = _parameters._firingRepeatTime;
            }
        } else {
            _agent->setLookTarget(nullptr);
            // Leaving the band or losing sight resets the pattern, so the next engagement does not
            // start in the middle of one.
            _parameters._firingPattern.Reset();
        }
    }

    _target = ObjectOfInterest(*_agent);
    // Despite its name, this says only that the object of interest is an enemy. Line of sight is
    // tested separately with Sees before firing.
    _enemyVisible = _target && _target->objectType() == StealthObject::Type::Enemy;

    if (EnemyAttackPacing* pacing = EnemyAttackPacing::instance()) {
        // The pacing's own list decides whether to add or remove, so the agent is registered once
        // when an enemy is noticed and not again on each frame.
        const bool registered = pacing->HasAttacker(*_agent);
        if (registered && !_enemyVisible) {
            pacing->RemoveAttacker(*_agent);
            _chargeAvailable = false;
        } else if (!registered && _enemyVisible) {
            pacing->AddAttacker(*_agent);
            _chargeAvailable = true;
        }
    }
}

void ShooterChaseState::Exit()
{
    _agent->ResetTrigger(_parameters._stateTriggerName);
    _agent->ClearIdleDialogue();
    // The agent may leave this state while still registered, and would otherwise keep its place
    // among the attackers.
    if (EnemyAttackPacing* pacing = EnemyAttackPacing::instance())
        pacing->RemoveAttacker(*_agent);
    _chargeAvailable = false;
}

void ShooterChaseState::Damaged(float hp)
{
    // The chance grows with the damage: at 0.02 per point, a hit of 10 gives a threshold of 0.2.
    if (Random::Value() < _parameters._chanceToTalkWhenDamagedPerHp * hp)
        _agent->StartDialogue(_parameters._damagedDialogueLine, true);
}

void ShooterChaseState::Destroyed()
{
    if (Random::Value() < _parameters._chanceToTalkWhenDestroyed)
        _agent->StartDialogue(_parameters._destroyedDialogueLine, true);
}

std::string ShooterChaseState::description() const
{
    return fmt::format("ShooterChase: {} {}", _pathIndex, _enemyVisible ? "In Range" : "Out of Range");
}

// Dead

void DeadState::Enter()
{
    // Its own position as destination ends any walk still under way. This state has no Update, so
    // nothing here gives it a new one.
    _agent->navMeshAgent()->SetDestination(_agent->transform().position());
    _agent->SetTrigger(_parameters._stateTriggerName);
    _agent->ClearIdleDialogue();
}

void DeadState::Exit()
{
    _agent->ResetTrigger(_parameters._stateTriggerName);
}

}
