/*
 * Keeps an open flag for each of two doors from their limit events, and shows or hides the
 * interior and the portal's object by those flags and the player's place. Leaving the trigger only
 * starts the doors turning; the flags follow when the doors report their limits.
 */
#include "game/interaction/controls/KorvelDoorCloser.h"

#include "game/effects/portals/PortalSwitcher.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {

void KorvelDoorCloser::Describe(TypeBuilder<KorvelDoorCloser>& type)
{
    using T = KorvelDoorCloser;
    type.Field("_leftDoor", &T::_leftDoor)
        .Field("_rightDoor", &T::_rightDoor)
        .Field("_interiorRoot", &T::_interiorRoot)
        .Field("_portalSwitcher", &T::_portalSwitcher);
}

void KorvelDoorCloser::Check() const
{
    if (!_leftDoor || !_rightDoor)
        throw ContentError("a door closer needs a \"_leftDoor\" and a \"_rightDoor\"");
}

void KorvelDoorCloser::OnFirstFrame()
{
    _leftDoor->maxLimitReached.Add(this, [this] { SetOpen(*_leftDoor, _leftDoorOpen, false); });
    _leftDoor->maxLimitExited.Add(this, [this] { SetOpen(*_leftDoor, _leftDoorOpen, true); });
    _rightDoor->minLimitReached.Add(this, [this] { SetOpen(*_rightDoor, _rightDoorOpen, false); });
    _rightDoor->minLimitExited.Add(this, [this] { SetOpen(*_rightDoor, _rightDoorOpen, true); });
    // The events tell of changes only, so both doors are first taken to be shut.
    SetOpen(*_leftDoor, _leftDoorOpen, false);
    SetOpen(*_rightDoor, _rightDoorOpen, false);
}

// `flag` must be the one that belongs to `door`. It is set before the update, which reads both
// flags.
void KorvelDoorCloser::SetOpen(const DRELK_ArtificialRotator& door, bool& flag, bool open)
{
    door.object().setTag(open ? ignoreHeadsetFadeTag : untaggedTag);
    flag = open;
    UpdateInteriorState();
}

// Nothing here listens to the portal switcher, so a change of insidePortal alone takes effect at
// the next call.
void KorvelDoorCloser::UpdateInteriorState()
{
    const bool insidePortal = _portalSwitcher && _portalSwitcher->insidePortal();
    const bool shown = _leftDoorOpen || _rightDoorOpen || insidePortal;
    if (_interiorRoot)
        _interiorRoot->object().SetActive(shown);
    if (Object* window = _portalSwitcher ? _portalSwitcher->PortalObject() : nullptr)
        window->SetActive(shown);
}

void KorvelDoorCloser::OnTriggerExit(Collider&)
{
    if (_portalSwitcher && _portalSwitcher->insidePortal())
        return;
    constexpr float kClosingSeconds = 0.5f;
    _leftDoor->SetRotation(0, kClosingSeconds);
    _rightDoor->SetRotation(0, kClosingSeconds);
}

}
