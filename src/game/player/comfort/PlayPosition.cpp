/*
 * Adapts heights to a seated or standing player. One component turns a change of the setting into
 * a forced eye height, which another writes to the tracked space in every frame. A third raises
 * level objects from their recorded heights, independently of the other two.
 */
#include "game/player/comfort/PlayPosition.h"

#include "game/player/VaskBodyPhysics.h"
#include "toolkit/rig/PlayerRig.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"

namespace qel {
namespace {

/// A desk's view is at a standing player's eyes already, however its player sits: lifting it as for a seated body
/// would put the eyes a seated offset above a standing head, and level objects raised for a seated reach would stand
/// too high for it.
bool IsSeated()
{
    // A stored 0 means seated; without a stored value the player counts as standing.
    return ReadSetting("PlayPositionSetting", 1) == 0 && PlayerRig::controllerType() != ControllerType::Desk;
}

void SetLocalHeight(const Ref<Transform>& transform, float height)
{
    // Replaces the height and keeps the horizontal position, so repeated calls do not add up.
    if (transform)
        transform->setLocalPosition(Horizontal(transform->localPosition()) + kUp * height);
}

}

void OVREyeLevel::Describe(TypeBuilder<OVREyeLevel>& type)
{
    type.Field("_shiftObject", &OVREyeLevel::_shiftObject)
        .Field("_forceEyeHeight", &OVREyeLevel::_forceEyeHeight)
        .Field("_customEyeHeight", &OVREyeLevel::_customEyeHeight);
}

void OVREyeLevel::OnFrame()
{
    // With an eye-level origin the tracked heights start at the eyes, so the eye height is added
    // to bring them up from the floor.
    const float byRuntime = Rig::Get().trackingOrigin() == TrackingOrigin::EyeLevel ? Rig::Get().eyeHeight() : 0;
    for (const Ref<Transform>& shifted : _shiftObject)
        SetLocalHeight(shifted, _forceEyeHeight ? _customEyeHeight : byRuntime);
}

void VaskSeatedModifier::Describe(TypeBuilder<VaskSeatedModifier>& type)
{
    type.Field("_seatedOffset", &VaskSeatedModifier::_seatedOffset);
}

void VaskSeatedModifier::OnFirstFrame()
{
    _bodyPhysics = GetComponent<VaskBodyPhysics>();
}

void VaskSeatedModifier::OnFrame()
{
    // The settings are asked last, so a change is not looked at before there is a play area and a
    // body to apply it to.
    if (!PlayerRig::playArea() || !_bodyPhysics || !_settings.HasChanged())
        return;
    if (auto* eyeLevel = PlayerRig::playArea()->object().GetComponentInChildren<OVREyeLevel>()) {
        eyeLevel->ForceEyeHeight(IsSeated());
        // An offset of -0.4 lifts the tracked space by 0.4.
        eyeLevel->SetEyeHeight(-_seatedOffset);
    }
}

void SeatedStandingModifier::Describe(TypeBuilder<SeatedStandingModifier>& type)
{
    type.Field("_seatingModifier", &SeatedStandingModifier::_seatingModifier)
        .Field("_shiftObject", &SeatedStandingModifier::_shiftObject);
}

void SeatedStandingModifier::OnEnable()
{
    // Recorded only once, since a later enabling could find the objects already raised. A missing
    // object gets a 0, so that the indices of both lists still match.
    if (_originHeights.empty())
        for (const Ref<Transform>& shifted : _shiftObject)
            _originHeights.push_back(shifted ? shifted->localPosition().y : 0);
}

void SeatedStandingModifier::OnFrame()
{
    if (_settings.HasChanged())
        ChangeModifier(IsSeated());
}

void SeatedStandingModifier::ChangeModifier(bool seated) const
{
    Log::Info("ChangeModifier: {0}", seated ? "True" : "False");
    if (GetComponent<SDK_PlayStationVRInput>())
        return;
    // An object recorded at 0.8 with a modifier of 0.2 goes to 1.0 when seated, and back to 0.8
    // when standing.
    for (size_t i = 0; i < _originHeights.size(); ++i)
        SetLocalHeight(_shiftObject[i], _originHeights[i] + (seated ? _seatingModifier : 0));
}

}
