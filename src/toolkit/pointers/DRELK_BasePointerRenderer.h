#pragma once

#include "toolkit/pointers/CustomRaycaster.h"

namespace qel {

class DRELK_Pointer;
class LineRenderer;
class MeshRenderer;

/// Finds where a pointer's beam goes, and draws it: a tracer along it and a cursor at its end.
class DRELK_BasePointerRenderer : public Component {
public:
    static void Describe(TypeBuilder<DRELK_BasePointerRenderer>& type);

    /// Whether the player is sliding by the stick.
    static bool IsPlayerMoving();

    /// The controller is behind a wall, as seen from the head.
    bool IsWallClipping() const { return _wallClip; }
    void SetWallClip(bool state) { _wallClip = state; }

    /// Casts and draws the beam for this frame.
    virtual std::optional<RayHit> Cast(const DRELK_Pointer& pointer) = 0;
    void Hide();
    bool isVisible() const { return _visuals && _visuals->isActiveSelf(); }

    void OnDisable() override { Hide(); }

protected:
    /// Along its object's z, steadied against the tremor of the hand.
    Ray origin();

    /// Makes the tracer and the cursor, when they are first shown.
    virtual void CreateVisuals(Object& parent);

    /// The cursor lies on the surface that was hit, if there is one.
    void Show(std::span<const Vec3> points, std::optional<Vec3> surfaceNormal, bool valid);

    Ref<CustomRaycaster> customRaycast;
    float maximumLength = 10;
    float _cursorSize = 0.03f;
    float _tracerWidth = 0.004f;

private:
    Colour _validColour{0.45f, 0.9f, 1, 0.85f};
    Colour _invalidColour{1, 0.35f, 0.25f, 0.6f};
    float _steadiness = 0.02f;  ///< Seconds.

    Ref<Object> _visuals;
    Ref<LineRenderer> _tracer;
    Ref<MeshRenderer> _cursor;
    Vec3 _direction;
    int64_t _aimedInFrame = -2;
    bool _wallClip = false;
};

}
