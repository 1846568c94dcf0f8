#pragma once

#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {

class BodyPhysics;

/// The game's zone. It takes an object only the right way round, and can show the ghost of whatever hovers over it.
class VaskSnapDropZone final : public DRELK_SnapDropZone {
public:
    static void Describe(TypeBuilder<VaskSnapDropZone>& type);

    bool enableStay = false;  ///< Tests an object in every step that it is inside, and not only as it enters.

    bool ValidSnapAngle(const DRELK_InteractableObject& interactable) const;

    void ForceSnap(Object& object) override;
    void ForceUnsnap() override;

    void OnFirstFrame() override;
    void OnTriggerStay(Collider& collider) override;
    void OnDrawDebug() override { GenerateEditorHighlightObject(); }

private:
    void OnObjectSnappingToDropZone(const SnapDropEvent& event) override;
    void OnObjectSnappedToDropZone(const SnapDropEvent& event) override;
    void AddCurrentValidSnapObject(DRELK_InteractableObject& interactable) override;
    void RemoveCurrentValidSnapObject(DRELK_InteractableObject& interactable) override;

    void InitaliseHighlightObject(bool removeOldObject) override;
    void GenerateHighlightObject() override;
    void DeleteHighlightObject() override;
    void GenerateEditorHighlightObject();
    void DeleteEditorHighlightObject();
    Object& InstantiateHighlight(const TemplatePtr& original, std::string name);

    void IgnoreBody(const Object& snapped) const;
    Routine IgnoreBodyOnceReleased(Ref<Object> snapped);

    // Angle Snap Requirements
    float _angleDelta = 45;  ///< The object must be turned by less than this, on each axis that is not ignored.
    bool _angleIgnoreX = false;
    bool _angleIgnoreY = false;
    bool _angleIgnoreZ = false;

    // Auto-highlight Prefab
    bool _highlightSetToHoveringObject = false;

    bool _ignoreBodyCollidersWhenSnapped = false;  ///< It outlasts the snap.

    Ref<Object> _currentHighlight;  ///< The hovering object that the ghost is of.
    Ref<Object> _editorHighlight;
    Ref<BodyPhysics> _bodyPhysics;
};

/// Names what a zone shows for its object, in place of a copy of the object itself.
class SnapDropHighlight final : public Component {
public:
    static void Describe(TypeBuilder<SnapDropHighlight>& type);

    const TemplatePtr& highlightPrefab() const { return _highlightPrefab; }

private:
    TemplatePtr _highlightPrefab;
};

/// Destroys whatever snaps into the zone beside it.
class ConsumeSnapDroppedObjects final : public Component {
public:
    void OnFirstFrame() override;

private:
    Ref<DRELK_SnapDropZone> _zone;
};

}
