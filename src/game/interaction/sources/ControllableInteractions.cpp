/*
 * Turns the events of physical controls into completed and uncompleted interactions. Each class
 * finds its control in OnCreate and subscribes to it there; from then on the events drive it, with
 * no polling. Without a control nothing is subscribed.
 */
#include "game/interaction/sources/ControllableInteractions.h"

#include "game/core/components/Beside.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {

void ArtificalRotatorInteraction::Describe(TypeBuilder<ArtificalRotatorInteraction>& type)
{
    type.Field("_interactingAngle", &ArtificalRotatorInteraction::_interactingAngle);
}

void ArtificalRotatorInteraction::OnCreate()
{
    _rotator = Beside<DRELK_ArtificialRotator>(*this);
    if (!_rotator)
        return;
    _rotator->maxLimitReached.Add(this, [this] { Reached(Location::MaxAngle); });
    _rotator->minLimitReached.Add(this, [this] { Reached(Location::MinAngle); });
}

// It does not test whether it is already complete, so each arrival at the chosen end completes it
// again.
void ArtificalRotatorInteraction::Reached(Location end)
{
    if (end == _interactingAngle)
        Complete(*_rotator);
}

void ArtificialControllableInteraction::Describe(TypeBuilder<ArtificialControllableInteraction>& type)
{
    using T = ArtificialControllableInteraction;
    type.Field("_controllable", &T::_controllable)
        .Field("_targetLocation", &T::_targetLocation)
        .Field("_allowComplete", &T::_allowComplete)
        .Field("_allowUncomplete", &T::_allowUncomplete);
}

void ArtificialControllableInteraction::OnCreate()
{
    if (!_controllable)
        _controllable = GetComponent<DRELK_BaseControllable>();
    if (!_controllable)
        return Log::Error(object(), "ArtificialControllerInteraction: {0} is missing a DRELK_BaseControllable!",
                          name());

    _controllable->maxLimitReached.Add(this, [this] { Reached(Location::MaxValue); });
    _controllable->minLimitReached.Add(this, [this] { Reached(Location::MinValue); });
    _controllable->maxLimitExited.Add(this, [this] { Exited(Location::MaxValue); });
    _controllable->minLimitExited.Add(this, [this] { Exited(Location::MinValue); });
}

void ArtificialControllableInteraction::Reached(Location limit)
{
    // Arriving at one limit counts as leaving the other, in case no exit event came. With MinValue
    // as the target, reaching the maximum therefore uncompletes. If the exit was already handled,
    // the test of _complete stops a second one.
    Exited(limit == Location::MaxValue ? Location::MinValue : Location::MaxValue);
    if (limit == _targetLocation && !_complete && _allowComplete)
        Complete(*_controllable);
}

void ArtificialControllableInteraction::Exited(Location limit)
{
    // With _allowUncomplete off, a MaxValue target stays complete when the control leaves it, and
    // reaching it again does not complete it twice.
    if (limit == _targetLocation && _complete && (_allowUncomplete || limit == Location::MinValue))
        Uncomplete(*_controllable);
}

void ArtificialRotatorTwiddleInteraction::OnCreate()
{
    _controllable = GetComponent<DRELK_ArtificialRotator>();
    if (_controllable)
        _controllable->TwiddleCompleted.Add(this, [this] { Complete(*_controllable); });
    else
        Log::Error("ArtificialControllerInteraction: {} is missing a DRELK_ArtificalControllable!", name());
}

}
