/*
 * Adds three things to a control that is turned by hand: free rotation, the counting of twiddles,
 * and a lock-out against other rotators. A change of value reaches EmitEvents, which counts the
 * turning since the last call before it raises the base's events. A grab starts a routine that
 * waits for the end of the frame and may then end the grab.
 */
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {

void DRELK_ArtificialRotator::Describe(TypeBuilder<DRELK_ArtificialRotator>& type)
{
    using T = DRELK_ArtificialRotator;
    type.Base<DRELK_BaseControllable>()
        .Field("rotationType", &T::_rotationType)
        .Field("_includeFollowAttachPoint", &T::_includeFollowAttachPoint)
        .Field("freeRotate", &T::freeRotate)
        .Field("twiddleAngle", &T::twiddleAngle)
        .Field("twiddleTimeout", &T::twiddleTimeout)
        .Field("twiddleOnlyWhenGrabbed", &T::twiddleOnlyWhenGrabbed)
        .Field("lockOutControllable", &T::lockOutControllable);
}

DRELK_RotateTransformGrabAttach& DRELK_ArtificialRotator::attach() const
{
    return object().GetOrAddComponent<DRELK_RotateTransformGrabAttach>();
}

void DRELK_ArtificialRotator::OnCreate()
{
    attach()._freeRotate = freeRotate;
    ArtificialControllable::OnCreate();
    GetControlInteractableObject().grabbed().Add(this, [this] { StartRoutine(ApplyLockOut()); });
}

void DRELK_ArtificialRotator::OnEnable()
{
    attach().rotationType = _rotationType;
    attach()._freeRotate = freeRotate;
    attach()._includeFollowAttachPoint = _includeFollowAttachPoint;
    // Taken afresh, so that a change of value while it was disabled does not count as turning.
    _previousValue = GetValue();
}

void DRELK_ArtificialRotator::OnFirstFrame()
{
    // It reports where it rests, which is no movement.
    auto* listener = GetComponent<ControllableSetupListener>();
    if (listener)
        listener->OnStartInit();
    EmitEvents();
    if (listener)
        listener->OnFinishInit();
}

void DRELK_ArtificialRotator::EmitEvents()
{
    const float value = GetValue();
    // Turning either way adds up: from 10 to 4 and back to 10 counts as 12.
    const float turned = std::abs(std::exchange(_previousValue, value) - value);
    if (turned > 0 && twiddleAngle != 0 && (!twiddleOnlyWhenGrabbed || IsGrabbed()))
        CountTwiddle(turned);
    ArtificialControllable::EmitEvents();
}

void DRELK_ArtificialRotator::CountTwiddle(float degrees)
{
    if (Time::now() - lastTouchedTime > twiddleTimeout)
        twiddleTotalAngle = 0;
    twiddleTotalAngle += degrees;
    // With a twiddleAngle of 30, turns of 20 and 15 make 35, which raises one event. The surplus 5
    // is dropped, and the next count starts from 0.
    if (twiddleTotalAngle >= twiddleAngle) {
        TwiddleCompleted.Raise(MakeEvent());
        twiddleTotalAngle = 0;
    }
    lastTouchedTime = Time::now();
}

Routine DRELK_ArtificialRotator::ApplyLockOut()
{
    // Everyone hears of the grab before they hear that it has ended.
    co_await EndOfFrame();
    // Only a rotator in the list that is still held by now ends this grab; other kinds of control
    // are passed over.
    for (const Ref<DRELK_BaseControllable>& other : lockOutControllable)
        if (const auto* rotator = dynamic_cast<DRELK_ArtificialRotator*>(other.get()); rotator && rotator->IsGrabbed())
            GetControlInteractableObject().ForceStopInteracting();
}

}
