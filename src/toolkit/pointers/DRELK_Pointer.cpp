/*
 * In each late frame the renderer casts the beam, and MoveTo compares the collider with the
 * previous one to raise exit, enter or hover, run the hover timer, and start or stop the use of an
 * interactable. The buttons toggle the beam or select. A selection announces the last hit once
 * more, as a set destination. Enter, hover, exit and set all pass through Announce, where a
 * destination point on the collider can take over.
 */
#include "toolkit/pointers/DRELK_Pointer.h"

#include "engine/physics/Collider.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/locomotion/DRELK_BasicTeleport.h"
#include "toolkit/pointers/DRELK_BasePointerRenderer.h"
#include "toolkit/pointers/DestinationPoint.h"

namespace qel {
namespace {

// If the point that is found is disabled, the hit counts as having none, and Accepts goes on to
// ask the teleporters.
DestinationPoint* PointOf(const RayHit& hit)
{
    auto* point = hit.collider->GetComponentInParent<DestinationPoint>();
    return point && point->isActiveAndEnabled() ? point : nullptr;
}

}

void DRELK_Pointer::Describe(TypeBuilder<DRELK_Pointer>& type)
{
    using T = DRELK_Pointer;
    type.Base<DestinationMarker>()
        .Field("renderer", &T::_renderer)
        .Field("controllerEvents", &T::_events)
        .Field("activationButton", &T::_activationButton)
        .Field("selectionButton", &T::_selectionButton)
        .Field("activateOnEnable", &T::_activateOnEnable)
        .Field("selectAfterHover", &T::_selectAfterHover);
}

void DRELK_Pointer::OnEnable()
{
    DestinationMarker::OnEnable();
    if (!_renderer)
        _renderer = GetComponent<DRELK_BasePointerRenderer>();
    if (!_events)
        _events = GetComponentInParent<ControllerEvents>();
    SetupController();
    Toggle(_activateOnEnable);
}

void DRELK_Pointer::OnDisable()
{
    Toggle(false);
    // Otherwise a beam shown before the disabling could still be selected from after the pointer
    // is enabled again.
    _wasActivated = false;
    _selection.Clear();
    _activation.Clear();
    DestinationMarker::OnDisable();
}

void DRELK_Pointer::SetupController()
{
    _selection.Set(_events.get(), _selectionButton);
    _activation.Set(_events.get(), _activationButton);
}

void DRELK_Pointer::DoActivationButtonPressed(const ControllerEvent& event)
{
    activationButtonPressed.Raise(event);
    Toggle(true);
}

void DRELK_Pointer::DoActivationButtonReleased(const ControllerEvent& event)
{
    Toggle(false);
    activationButtonReleased.Raise(event);
}

void DRELK_Pointer::Toggle(bool active)
{
    // Asking a disabled pointer to show its beam ends in the hiding branch below.
    _active = active && isActiveAndEnabled();
    if (_active) {
        _wasActivated = true;
        return;
    }
    MoveTo(std::nullopt);
    StopUseAction();
    if (_renderer)
        _renderer->Hide();
}

void DRELK_Pointer::OnLateFrame()
{
    if (!_active) {
        // Cleared here and not in Toggle. When one button both hides and selects, its release
        // still finds the collider, whichever of the two handlers runs first.
        _selectable = nullptr;
    } else if (_renderer && _renderer->isActiveAndEnabled()) {
        const std::optional<RayHit> hit = _renderer->Cast(*this);
        // Set before MoveTo, because the hover timer in there may select at once.
        _selectable = hit ? hit->collider : Ref<Collider>();
        MoveTo(hit);
    }
}

// Going from collider A to B raises the exit with A's last hit and then the enter with B's, in the
// same frame. The next frame on B is a hover.
void DRELK_Pointer::MoveTo(const std::optional<RayHit>& hit)
{
    if (_aimedAt && (!hit || _aimedAt != hit->collider)) {
        // Cleared before the exit is raised, so that a handler that hides the beam does not raise
        // the exit again.
        _aimedAt = nullptr;
        PointerExit(_lastHit);
    }
    if (hit && _active) {
        _lastHit = *hit;
        PointerEnter(*hit);
        // Until here _aimedAt is still the collider of the previous frame, which the hover timer
        // and RaiseEnterOrHover compare against. If a handler has hidden the beam meanwhile, it
        // must stay empty.
        if (_active)
            _aimedAt = hit->collider;
    }
}

void DRELK_Pointer::PointerEnter(const RayHit& hit)
{
    StartHoverTimer(hit);
    RaiseEnterOrHover(hit);
    StartUseAction(hit.collider->transform());
}

void DRELK_Pointer::PointerExit(const RayHit& hit)
{
    ResetHoverTimer();
    RaiseExit(hit);
    StopUseAction();
}

void DRELK_Pointer::RaiseEnterOrHover(const RayHit& hit)
{
    Announce(_aimedAt == hit.collider ? &DestinationMarker::markerHovered : &DestinationMarker::markerEntered, hit);
}

void DRELK_Pointer::StartHoverTimer(const RayHit& hit)
{
    const float before = _aimedAt == hit.collider ? _hoverSeconds : 0;
    _hoverSeconds = before + Time::delta();
    if (before < _selectAfterHover && _hoverSeconds >= _selectAfterHover)
        ExecuteSelectionButtonAction();
}

DestinationEvent DRELK_Pointer::Proposal(const RayHit& hit) const
{
    return {.sender = const_cast<DRELK_Pointer*>(this),
            .target = hit.collider->transform(),
            .collider = hit.collider,
            .destinationPosition = hit.point,
            .enableTeleport = enableTeleport,
            .distance = hit.distance,
            .hand = PlayerRig::HandOf(transform())};
}

void DRELK_Pointer::Announce(Signal DestinationMarker::*signal, const RayHit& hit)
{
    // A fixed point takes the teleport over.
    DestinationEvent event = Proposal(hit);
    if (DestinationPoint* point = PointOf(hit)) {
        (point->*signal).Raise(point->Redirect(event));
        // The pointer's own listeners still hear of the hit, but the teleport is asked for by the
        // point's event alone.
        event.enableTeleport = false;
    }
    (this->*signal).Raise(event);
}

// Renderers ask this for the colour and shape of the beam, and the selection asks it again, so
// both follow one rule. A destination point decides for its own colliders; elsewhere one willing
// teleporter is enough, and if none is registered anything goes.
bool DRELK_Pointer::Accepts(const RayHit& hit) const
{
    if (!enableTeleport)
        return true;
    if (DestinationPoint* point = PointOf(hit))
        return point->Redirect(Proposal(hit)).enableTeleport;

    const auto& teleporters = DRELK_BasicTeleport::registered();
    return teleporters.empty() || std::ranges::any_of(teleporters, [&](const Ref<DRELK_BasicTeleport>& teleporter) {
               return teleporter->enableTeleport && teleporter->CanStandOn(hit.normal) &&
                      teleporter->ValidLocation(&hit.collider->transform());
           });
}

void DRELK_Pointer::ExecuteSelectionButtonAction()
{
    if (!_renderer || !_renderer->isActiveAndEnabled() || !isActiveAndEnabled() || !(_active || _wasActivated))
        return;
    if (DRELK_BasePointerRenderer::IsPlayerMoving())
        return;

    // Used up even if nothing is accepted below, so a hidden beam gets one attempt, while a
    // showing one can select repeatedly.
    _wasActivated = false;
    if (_selectable && Accepts(_lastHit))
        Announce(&DestinationMarker::markerSet, RayHit(_lastHit));
}

// If something else has become the user, this is false, and StopUseAction leaves that use alone.
bool DRELK_Pointer::isUsingObject() const
{
    return _used && _used->user() == &object();
}

void DRELK_Pointer::StartUseAction(const Transform& target)
{
    auto* interactable = target.object().GetComponentInParent<DRELK_InteractableObject>();
    if (!_active || isUsingObject() || !interactable || !interactable->isActiveAndEnabled() ||
        !interactable->isUsable || !interactable->pointerActivatesUse)
        return;

    // One that ended its own use is not used again until the beam has left it.
    if (std::exchange(_used, interactable) != interactable)
        interactable->StartUsing(object());
}

void DRELK_Pointer::StopUseAction()
{
    if (isUsingObject())
        _used->StopUsing();
    // Forgotten even if the use had already ended, which lets the next contact start a new one.
    _used = nullptr;
}

}
