/*
 * Subscribes to the grab component beside it and switches _sceneObject on or off whenever an
 * object named _objectName is grabbed or let go. Without such a component it does nothing.
 */
#include "game/interaction/grab/EnableSceneObjectOnGrab.h"

#include "game/core/components/Beside.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {

void EnableSceneObjectOnGrab::Describe(TypeBuilder<EnableSceneObjectOnGrab>& type)
{
    using T = EnableSceneObjectOnGrab;
    type.Field("_objectName", &T::_objectName).Field("_sceneObject", &T::_sceneObject);
}

void EnableSceneObjectOnGrab::OnFirstFrame()
{
    if (auto* grab = Beside<InteractGrab>(*this)) {
        grab->objectGrabbed.Add(this, [this](const Component& held) { Note(held, true); });
        grab->objectUngrabbed.Add(this, [this](const Component& held) { Note(held, false); });
    }
}

void EnableSceneObjectOnGrab::Note(const Component& held, bool grabbed) const
{
    Log::Info("{}{}", grabbed ? "Grabbed: " : "Ungrabbed: ", held.name());
    // The match is by exact name, so any object that bears it will do, and others leave
    // _sceneObject as it is.
    if (held.name() == _objectName && _sceneObject)
        _sceneObject->SetActive(grabbed);
}

}
