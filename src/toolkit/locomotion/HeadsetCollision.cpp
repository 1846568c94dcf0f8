/*
 * Tests a small sphere at the head against solid colliders in each frame, and lets other
 * components answer. HeadsetCollision keeps the colliders entered during the current stay and the
 * last free floor position, and raises events from them. HeadsetCollisionFade starts one fade for
 * a stay and ends it when the head is free. PositionRewind adds up the time inside and then moves
 * the play area back to the last free place.
 */
#include "toolkit/locomotion/HeadsetCollision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "toolkit/comfort/HeadsetFade.h"
#include "toolkit/grab/DRELK_PolicyList.h"
#include "toolkit/locomotion/BodyPhysics.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void HeadsetCollision::Describe(TypeBuilder<HeadsetCollision>& type)
{
    type.Field("radius", &HeadsetCollision::_radius).Field("policy", &HeadsetCollision::_policy);
}

void HeadsetCollision::OnFrame()
{
    // Without a headset the stay is ended, so that listeners are not left waiting for
    // collisionEnded.
    if (!PlayerRig::headset())
        return End();

    FindObstacles(PlayerRig::headset()->position());
    if (_colliders.empty()) {
        _lastFree = PlayerRig::feet();
        End();
    }
    // A collider stays in _entered until the head is free of all of them, even if the head has
    // passed from it into another. The search keeps each one there once, so End raises
    // collisionEnded once for it.
    for (Collider* obstacle : _colliders) {
        if (std::find(_entered.begin(), _entered.end(), obstacle) == _entered.end())
            _entered.emplace_back(obstacle);
        collisionDetected.Raise(obstacle);
    }
}

void HeadsetCollision::FindObstacles(Vec3 head) const
{
    Physics::OverlapSphere(head, _radius, {.triggers = Triggers::Ignore}, _colliders);
    // Triggers are already left out by the query. This drops what does not count as an obstacle
    // and what the policy check answers true for.
    std::erase_if(_colliders, [&](const Collider* collider) {
        return !BodyPhysics::IsObstacle(*collider) || DRELK_PolicyList::Check(collider->object(), _policy.get());
    });
}

bool HeadsetCollision::WouldBeInside(Vec3 head) const
{
    // Borrows the buffer that OnFrame uses, but leaves _entered and _lastFree alone, so asking
    // raises no event and changes no state.
    FindObstacles(head);
    const bool inside = !_colliders.empty();
    _colliders.clear();
    return inside;
}

void HeadsetCollision::End()
{
    // The list is emptied before the first event, so isColliding() is already false in the
    // handlers. With nothing entered, nothing is raised.
    for (const Ref<Collider>& obstacle : std::exchange(_entered, {}))
        collisionEnded.Raise(obstacle);
}

void HeadsetCollisionListener::OnEnable()
{
    _source = GetComponent<HeadsetCollision>() ? GetComponent<HeadsetCollision>() : FindComponent<HeadsetCollision>();
    if (!_source)
        return LogMissingComponent(*this, type().name, "HeadsetCollision", "any");
    _source->collisionDetected.Add(this, &HeadsetCollisionListener::OnHeadsetCollisionDetect);
    _source->collisionEnded.Add(this, &HeadsetCollisionListener::OnHeadsetCollisionEnded);
}

void HeadsetCollisionListener::OnDisable()
{
    if (_source) {
        _source->collisionDetected.RemoveAll(this);
        _source->collisionEnded.RemoveAll(this);
    }
}

void HeadsetCollisionFade::Describe(TypeBuilder<HeadsetCollisionFade>& type)
{
    using T = HeadsetCollisionFade;
    type.Field("delay", &T::_delay)
        .Field("blinkTransitionSpeed", &T::blinkTransitionSpeed)
        .Field("colour", &T::_colour)
        .Field("policy", &T::_policy);
}

void HeadsetCollisionFade::OnHeadsetCollisionDetect(Ref<Collider> collider)
{
    // Detection is raised in every frame, and the flag lets only the first one start the routine.
    // A collider that the policy rules out does not set the flag.
    if (!DRELK_PolicyList::Check(collider->object(), _policy.get()) && !std::exchange(_isAnswering, true))
        _pending = StartRoutine(FadeAfterDelay());
}

Routine HeadsetCollisionFade::FadeAfterDelay()
{
    co_await Seconds(_delay);
    StartFade();
}

void HeadsetCollisionFade::OnHeadsetCollisionEnded(Ref<Collider>)
{
    // Leaving before the delay is over cancels the fade. When several colliders end together, only
    // the first call finds the flag set.
    _pending.Stop();
    if (std::exchange(_isAnswering, false))
        EndFade();
}

void HeadsetCollisionFade::OnDisable()
{
    HeadsetCollisionListener::OnDisable();
    // Once unsubscribed it hears of no end, so it ends the fade itself. The null is harmless
    // because the handler does not use its argument.
    OnHeadsetCollisionEnded(nullptr);
}

void HeadsetCollisionFade::StartFade()
{
    if (auto* fade = FindComponent<HeadsetFade>())
        fade->Fade(_colour, blinkTransitionSpeed);
}

void HeadsetCollisionFade::EndFade()
{
    if (auto* fade = FindComponent<HeadsetFade>(); fade && fade->isActiveAndEnabled())
        fade->Unfade(blinkTransitionSpeed);
}

void PositionRewind::Describe(TypeBuilder<PositionRewind>& type)
{
    type.Field("delay", &PositionRewind::_delay).Field("pushBack", &PositionRewind::_pushBack);
}

void PositionRewind::OnLateFrame()
{
    // Time is added only while colliding. With a delay of 0.5 and frames of 0.02 seconds, the
    // rewind comes after about 25 frames. If it fails, the sum is kept and the next frame tries
    // again.
    if (isColliding() && (_secondsInside += Time::delta()) >= _delay)
        RewindPosition();
}

bool PositionRewind::RewindPosition()
{
    if (!lastFree() || !PlayerRig::loaded())
        return false;

    // If the feet are at x 2 and the last free place is at x 1.7, the way back is -0.3 and the
    // push adds -0.1 in the same direction, ending at x 1.6.
    const Vec3 back = *lastFree() - PlayerRig::feet();
    PlayerRig::playArea()->Translate(back + Normalised(Horizontal(back)) * _pushBack);
    // Otherwise the speed that took the player in would carry on after the move.
    if (auto* body = PlayerRig::playArea()->object().GetComponent<RigidBody>())
        body->setVelocity({});
    _secondsInside = 0;
    rewound.Raise();
    return true;
}

}
