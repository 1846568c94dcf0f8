/*
 * Extends the toolkit's snap zone with an angle test, a ghost of the hovering object, and
 * collisions switched off between a snapped object and the player's body. OnTriggerStay works out
 * in each step whether a candidate's angle fits and passes that on as its hover state. Candidates
 * come and go through AddCurrentValidSnapObject and RemoveCurrentValidSnapObject, which in
 * hovering mode set the source that GenerateHighlightObject builds the ghost from. The debug
 * preview is a copy of that ghost and is deleted along with it.
 */
#include "game/interaction/snap/VaskSnapDropZone.h"

#include "engine/data/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/xr/Rig.h"
#include "game/core/components/Beside.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/locomotion/BodyPhysics.h"

namespace qel {
namespace {

constexpr const char* kHighlightName = "HighlightObject";

}

void VaskSnapDropZone::Describe(TypeBuilder<VaskSnapDropZone>& type)
{
    using T = VaskSnapDropZone;
    type.Base<DRELK_SnapDropZone>()
        .Field("_angleDelta", &T::_angleDelta)
        .Field("_angleIgnoreX", &T::_angleIgnoreX)
        .Field("_angleIgnoreY", &T::_angleIgnoreY)
        .Field("_angleIgnoreZ", &T::_angleIgnoreZ)
        .Field("_highlightSetToHoveringObject", &T::_highlightSetToHoveringObject)
        .Field("_ignoreBodyCollidersWhenSnapped", &T::_ignoreBodyCollidersWhenSnapped)
        .Field("enableStay", &T::enableStay);
}

bool VaskSnapDropZone::ValidSnapAngle(const DRELK_InteractableObject& interactable) const
{
    // The turn from the zone's rotation to the object's, split into axes. DeltaAngle takes the
    // short way round, so 350 degrees counts as 10 and fits a limit of 45, while exactly 45 does
    // not.
    const Vec3 turn = EulerAngles(interactable.transform().rotation() * Inverse(transform().rotation()));
    const auto fits = [&](float angle, bool ignored) {
        return ignored || std::abs(DeltaAngle(0, angle)) < _angleDelta;
    };
    return fits(turn.x, _angleIgnoreX) && fits(turn.y, _angleIgnoreY) && fits(turn.z, _angleIgnoreZ);
}

void VaskSnapDropZone::ForceSnap(Object& object)
{
    GenerateHighlightObject();
    DRELK_SnapDropZone::ForceSnap(object);
}

void VaskSnapDropZone::ForceUnsnap()
{
    // An empty zone is left alone, and so is an occupant that ValidSnapObject turns down.
    if (!occupant() || !ValidSnapObject(*occupant(), false))
        return;
    Unsnap();
    DeleteHighlightObject();
}

void VaskSnapDropZone::OnFirstFrame()
{
    _bodyPhysics = FindComponent<BodyPhysics>();
    // Cleared before the base starts, so that it finds no source set in advance. The first
    // hovering object supplies one.
    if (_highlightSetToHoveringObject)
        _highlightSource = nullptr;
    DRELK_SnapDropZone::OnFirstFrame();
}

void VaskSnapDropZone::OnTriggerStay(Collider& collider)
{
    auto* interactable = collider.GetComponentInParent<DRELK_InteractableObject>();
    // A zone that is itself part of the object must not take that object.
    if (!interactable || transform().IsChildOf(interactable->transform()))
        return;
    // Comes before the tests below, so an object accepted here can get its hover state in the same
    // step.
    if (enableStay)
        CheckCanSnap(*interactable);
    // Only a candidate of the zone: another object inside it would otherwise be made to hover, and snap.
    if (!willSnap() || &interactable->object() != &collider.object() || !IsCurrentValidSnapObject(*interactable))
        return;
    const bool fits = ValidSnapAngle(*interactable);
    interactable->SetZoneHover(*this, fits);
    // The hand is told only while it holds the object at a wrong angle. An object that is let go
    // has no hand to tell.
    if (const InteractGrab* hand = interactable->grabbingHand(); hand && !fits)
        if (const std::optional<Hand> side = hand->hand())
            Rig::Get().Refuse(*side);
}

void VaskSnapDropZone::OnObjectSnappingToDropZone(const SnapDropEvent& event)
{
    DRELK_SnapDropZone::OnObjectSnappingToDropZone(event);
    if (_ignoreBodyCollidersWhenSnapped)
        StartRoutine(IgnoreBodyOnceReleased(event.snappedObject.object()));
}

void VaskSnapDropZone::OnObjectSnappedToDropZone(const SnapDropEvent& event)
{
    DRELK_SnapDropZone::OnObjectSnappedToDropZone(event);
    if (_ignoreBodyCollidersWhenSnapped)
        IgnoreBody(event.snappedObject.object());
}

// The Ref is held by value and tested after each wait, because the object may be destroyed in
// between, as ConsumeSnapDroppedObjects does on a snap.
Routine VaskSnapDropZone::IgnoreBodyOnceReleased(Ref<Object> snapped)
{
    // Twice, to outlast whatever the body itself does about the release.
    for (int attempt = 0; attempt < 2; ++attempt) {
        co_await EndOfFrame();
        if (snapped)
            IgnoreBody(*snapped);
    }
}

void VaskSnapDropZone::IgnoreBody(const Object& snapped) const
{
    if (!_bodyPhysics)
        return;
    // Pairs each solid collider of the object with both body colliders. Triggers are left out, so
    // they can still notice the body.
    for (Collider* collider : snapped.GetComponents<Collider>())
        for (Collider* own : {_bodyPhysics->bodyCollider(), _bodyPhysics->footCollider()})
            if (own && !collider->isTrigger())
                Physics::IgnoreCollision(*own, *collider);
}

void VaskSnapDropZone::AddCurrentValidSnapObject(DRELK_InteractableObject& interactable)
{
    // A repeated call for the same object adds no second entry, but still goes on to refresh the
    // ghost's source.
    if (!IsCurrentValidSnapObject(interactable))
        DRELK_SnapDropZone::AddCurrentValidSnapObject(interactable);
    if (!_highlightSetToHoveringObject)
        return;
    // A ghost that is of another object would stay when that object leaves, as it is no longer the one remembered.
    if (_highlightObject && _currentHighlight != &interactable.object())
        DeleteHighlightObject();
    _currentHighlight = interactable.object();
    _highlightSource = interactable.object();
    GenerateHighlightObject();
}

void VaskSnapDropZone::RemoveCurrentValidSnapObject(DRELK_InteractableObject& interactable)
{
    DRELK_SnapDropZone::RemoveCurrentValidSnapObject(interactable);
    // If A hovers and then B, the ghost is B's. When A leaves it no longer matches, and B's ghost
    // stays.
    if (_highlightSetToHoveringObject && _currentHighlight == &interactable.object()) {
        DeleteHighlightObject();
        _currentHighlight = nullptr;
        _highlightSource = nullptr;
    }
}

void VaskSnapDropZone::InitaliseHighlightObject(bool removeOldObject)
{
    if (removeOldObject)
        DeleteHighlightObject();
    DeleteEditorHighlightObject();
    // In hovering mode there is nothing to show until an object enters.
    if (!_highlightSetToHoveringObject)
        GenerateHighlightObject();
}

// Without a source this removes the ghost, and with a ghost present it does nothing. Otherwise it
// adopts a child that already has the right name, or else uses the template named by the source's
// SnapDropHighlight, or else copies the source.
void VaskSnapDropZone::GenerateHighlightObject()
{
    if (!_highlightSource) {
        if (_highlightObject)
            DeleteHighlightObject();
        return;
    }
    if (_highlightObject)
        return;
    if (Object* existing = HighlightContainer().FindChild(kHighlightName))
        return AdoptHighlight(*existing);

    const auto* standIn = _highlightSource->GetComponent<SnapDropHighlight>();
    AdoptHighlight(standIn && standIn->highlightPrefab()
                       ? InstantiateHighlight(standIn->highlightPrefab(), kHighlightName)
                       : CopyAsHighlight(*_highlightSource, kHighlightName));
    Log::Info("Creating highlightobject: {} on {}", _highlightSource->name(), _highlightObject->name());
}

Object& VaskSnapDropZone::InstantiateHighlight(const TemplatePtr& original, std::string name)
{
    Object& highlight = Instantiate(original, {.parent = &HighlightContainer().transform()});
    highlight.setName(std::move(name));
    // Resets the pose within the container, so that one stored in the template does not shift the
    // ghost.
    highlight.transform().setLocalPose({});
    return highlight;
}

void VaskSnapDropZone::DeleteHighlightObject()
{
    DRELK_SnapDropZone::DeleteHighlightObject();
    DeleteEditorHighlightObject();
    Log::Info("Deleting highlight object!");
}

void VaskSnapDropZone::GenerateEditorHighlightObject()
{
    // OnDrawDebug calls this again and again, so an existing preview has to end it here, or copies
    // would pile up.
    if (!_highlightObject || _editorHighlight)
        return;

    // Out of the container, which shows only while something hovers.
    _editorHighlight = CopyAsHighlight(*_highlightObject, "EditorHighlightObject");
    _editorHighlight->transform().SetParent(&transform());
    const MaterialPtr material = Assets::LoadResource<Material>("SnapDropZoneEditorObject");
    _editorHighlight->ForEachInChildren<Renderer>([&](Renderer& renderer) {
        renderer.setSharedMaterials({material});
        renderer.properties.Clear();
    });
}

void VaskSnapDropZone::DeleteEditorHighlightObject()
{
    // The member is emptied first, so a second call finds nothing to destroy.
    // InitaliseHighlightObject can cause two in a row.
    if (const Ref<Object> preview = std::exchange(_editorHighlight, nullptr))
        preview->Destroy();
}

void SnapDropHighlight::Describe(TypeBuilder<SnapDropHighlight>& type)
{
    type.Field("_highlightPrefab", &SnapDropHighlight::_highlightPrefab);
}

void ConsumeSnapDroppedObjects::OnFirstFrame()
{
    _zone = Beside<DRELK_SnapDropZone>(*this);
    if (_zone)
        _zone->ObjectSnappedToDropZone.Add(this, [this](const SnapDropEvent& event) {
            event.snappedObject.object().Destroy();
            _zone->ForceUnsnap();
        });
}

}
