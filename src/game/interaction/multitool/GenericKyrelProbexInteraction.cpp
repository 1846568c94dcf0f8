/*
 * Counts the seconds of a single use and completes, or flips, the interaction when enough have
 * passed. The base class calls the three hooks for the start, the frames and the end of a use.
 */
#include "game/interaction/multitool/GenericKyrelProbexInteraction.h"

#include "engine/physics/Collider.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

void GenericKyrelProbexInteraction::Describe(TypeBuilder<GenericKyrelProbexInteraction>& type)
{
    using T = GenericKyrelProbexInteraction;
    type.Base<KyrelProbexInteraction>()
        .Field("_completeInteractionAfterTime", &T::_completeInteractionAfterTime)
        .Field("_mode", &T::_mode)
        .Field("_uncompleteOnDisable", &T::_uncompleteOnDisable);
}

void GenericKyrelProbexInteraction::OnProbexStart()
{
    _timer = 0;
    _triggered = false;
}

void GenericKyrelProbexInteraction::OnProbexUpdate()
{
    _timer += Time::delta();
    // The flag is set only once the time is reached, so the code below runs once per use. With 2
    // seconds and frames of 0.5, that is the fourth update.
    if (_timer < _completeInteractionAfterTime || std::exchange(_triggered, true))
        return;
    if (_mode == Mode::Toggle && isInteractionComplete())
        return Reset();

    Log::Info("Complete: {}", name());
    CompleteProbexInteraction();
    if (_mode == Mode::OneShot && _object)
        if (auto* collider = _object->GetComponent<Collider>())
            collider->setEnabled(false);
}

void GenericKyrelProbexInteraction::OnProbexEnd()
{
    // A use that ended too early never triggered, so it has nothing to undo.
    if (_mode == Mode::Repeated && _triggered) {
        UncompleteProbexInteraction();
        Log::Info("Uncompleted!");
    }
}

void GenericKyrelProbexInteraction::Reset()
{
    // Keeps the event from being raised when nothing was complete.
    if (isInteractionComplete()) {
        Log::Info("Uncomplete: {}", name());
        UncompleteProbexInteraction();
    }
}

void GenericKyrelProbexInteraction::OnDisable()
{
    KyrelProbexInteraction::OnDisable();
    if (_uncompleteOnDisable)
        Reset();
}

}
