/*
 * Watches an object from frame to frame and brings it home when it has been dropped or left
 * elsewhere for long enough. Until a home is known, _ready holds OnFrame back. Grab and snap
 * events set flags and clear the timer, OnFrame counts it down, and its end starts the Return
 * routine, which dissolves, moves and forms the object again. Return changes the object's
 * materials, so each way out of it must pass through EndReturn, which restores them.
 */
#include "game/interaction/props/InteractableObjectReset.h"

#include "engine/data/Assets.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Time.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {

namespace {

constexpr PropertyId kAmount = "_dissolveAmount";
constexpr std::string_view kAlphaTest = "_ALPHATEST_ON";
constexpr std::string_view kAlphaBlend = "_ALPHABLEND_ON";

}

void InteractableObjectReset::Describe(TypeBuilder<InteractableObjectReset>& type)
{
    using T = InteractableObjectReset;
    type.Field("_resetTime", &T::_resetTime)
        .Field("_dissolveLength", &T::_dissolveLength)
        .Field("_resetTorque", &T::_resetTorque)
        .Field("_dissolveMask", &T::_dissolveMask)
        .Field("_dissolveMaskName", &T::_dissolveMaskName)
        .Operation("ResetObject", &T::ResetObject)
        .Operation("StartResetTimer", &T::StartResetTimer)
        .Operation("StopResetTimer", &T::StopResetTimer);
}

void InteractableObjectReset::Check() const
{
    if (!GetComponent<DRELK_InteractableObject>())
        throw ContentError("it needs an interactable object beside it");
    // Written as a negation so that a NaN is refused as well.
    if (!(_dissolveLength > 0))
        throw ContentError("_dissolveLength must be above zero");
}

void InteractableObjectReset::OnCreate()
{
    _object = GetComponent<DRELK_InteractableObject>();
    _object->snappedToZone.Add(this, &InteractableObjectReset::Snapped);
    _object->unsnappedFromZone.Add(this, [this] { _snapped = false; });
    _object->grabbed().Add(this, &InteractableObjectReset::Grabbed);
    _object->ungrabbed().Add(this, &InteractableObjectReset::Ungrabbed);
    StartRecordingHome();

    _dissolveShader = Shader::Find("Qel/Standard (Dissolve)");
    if (!_dissolveMask)
        _dissolveMask = Assets::LoadResource<Texture>(_dissolveMaskName);
}

void InteractableObjectReset::OnDisable()
{
    // The routine has gone with the object, and would leave it half dissolved for good.
    if (!object().isActiveInHierarchy())
        EndReturn();
}

void InteractableObjectReset::StartRecordingHome()
{
    // OnCreate and OnEnable both come here, so a recording that is running or done must not be
    // started again.
    if (!_ready && !_recording.isRunning())
        _recording = StartRoutine(RecordHome());
}

Routine InteractableObjectReset::RecordHome()
{
    // Home is where the object stands after this wait, not where it was created, and a zone that
    // holds it by then becomes its home zone.
    co_await EndOfFrame(2);
    _originalPosition = transform().position();
    _originalRotation = transform().rotation();
    if (_object->isInZone())
        _originalSnapDropZone = _object->storedZone();
    _ready = true;
}

void InteractableObjectReset::Snapped()
{
    _timer = 0;
    _snapped = _ready = true;
    _originalSnapDropZone = _object->storedZone();
}

void InteractableObjectReset::Grabbed()
{
    // A grab in the middle of a return cancels it: the materials come back at once, and the object
    // is not moved any further.
    EndReturn();
    _timer = 0;
    _grabbed = true;
}

void InteractableObjectReset::Ungrabbed()
{
    _grabbed = false;
    if (!_object->isInZone())
        StartResetTimer();
}

void InteractableObjectReset::OnFrame()
{
    if (!_ready)
        return;

    if (_timer != 0) {
        _timer -= Time::delta();
        if (_timer <= 0) {
            ResetObject();
            // Zero means off. A countdown that overshoots, say from 0.01 to -0.006, must go back
            // to exactly zero, or the next frame would take it for a running timer.
            _timer = 0;
        }
    }
    if (_snapped || _grabbed || _resetInProgress)
        return;
    // The limit is a squared distance: 0.1 allows about 0.316. An object 0.3 away gives 0.09 and
    // is left alone; one 0.4 away gives 0.16 and starts the timer.
    if (_timer == 0 && LengthSquared(transform().position() - _originalPosition) > _distanceEpsilon)
        StartResetTimer();
}

void InteractableObjectReset::ResetObject()
{
    // A second return would save the dissolving look as the object's own.
    if (!_resetInProgress)
        _return = StartRoutine(Return());
}

Routine InteractableObjectReset::Return()
{
    _resetInProgress = true;
    UseDissolveMaterials();
    co_await Dissolve(0, 1);
    MoveHome();
    co_await Dissolve(1, 0);
    EndReturn();
}

Routine InteractableObjectReset::Dissolve(float from, float to)
{
    const double start = Time::now();
    for (float share = 0; share < 1;) {
        // With a length of 2, one second gives a share of 0.5. The pass that reaches 1 still
        // writes its value and waits a frame before the loop ends.
        share = _dissolveLength > 0 ? float(Time::now() - start) / _dissolveLength : 1;
        for (const SavedMaterial& saved : _savedMaterialList)
            saved.material->SetFloat(kAmount, Lerp(from, to, share));
        co_await EndOfFrame();
    }
}

void InteractableObjectReset::MoveHome()
{
    transform().setPose({_originalPosition, _originalRotation});
    if (auto* body = GetComponent<RigidBody>()) {
        body->setVelocity({});
        if (_resetTorque)
            body->setAngularVelocity({});
    }
    if (_originalSnapDropZone)
        _originalSnapDropZone->ForceSnap(object());
}

void InteractableObjectReset::UseDissolveMaterials()
{
    object().ForEachInChildren<Renderer>([&](Renderer& renderer) {
        for (const MaterialPtr& material : renderer.materials())
            if (material)
                _savedMaterialList.push_back({renderer, material, material->shader(), material->HasKeyword(kAlphaTest),
                                              material->HasKeyword(kAlphaBlend), material->renderQueue()});
    });

    // Nothing is changed until all materials are saved. One that two renderers share is listed
    // twice, and both records must hold its original look; changing it during the search would put
    // the dissolve shader in the second.
    for (const SavedMaterial& saved : _savedMaterialList) {
        Material& material = *saved.material;
        material.setShader(_dissolveShader);
        material.SetTag("RenderType", "TransparentCutout");
        material.SetTexture("_dissolveMask", _dissolveMask);
        material.SetKeyword(kAlphaTest, true);
        material.SetKeyword(kAlphaBlend, true);
        material.setRenderQueue(kCutoutQueue);
    }
}

void InteractableObjectReset::EndReturn()
{
    // With no return under way the list is empty, so a grab or a disable then touches no material.
    _return.Stop();
    for (const SavedMaterial& saved : _savedMaterialList) {
        Material& material = *saved.material;
        material.setShader(saved.shader);
        material.setRenderQueue(saved.renderQueue);
        material.SetKeyword(kAlphaTest, saved.alphaTest);
        material.SetKeyword(kAlphaBlend, saved.alphaBlend);
    }
    _savedMaterialList.clear();
    _resetInProgress = false;
}

}
