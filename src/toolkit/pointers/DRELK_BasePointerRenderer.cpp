/*
 * Draws a pointer's beam and cursor and steadies its aim. The visuals are made on the first Show,
 * then reused and only switched on and off. The steadied direction is kept between calls to
 * origin(), which notes the frame of each call to know how far to follow the hand.
 */
#include "toolkit/pointers/DRELK_BasePointerRenderer.h"

#include "engine/data/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/locomotion/ObjectControlAction.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {

void DRELK_BasePointerRenderer::Describe(TypeBuilder<DRELK_BasePointerRenderer>& type)
{
    using T = DRELK_BasePointerRenderer;
    type.Field("customRaycast", &T::customRaycast)
        .Field("maximumLength", &T::maximumLength)
        .Field("cursorSize", &T::_cursorSize)
        .Field("tracerWidth", &T::_tracerWidth)
        .Field("validColour", &T::_validColour)
        .Field("invalidColour", &T::_invalidColour)
        .Field("steadiness", &T::_steadiness);
}

bool DRELK_BasePointerRenderer::IsPlayerMoving()
{
    return ObjectControlAction::isSliding(StickAxis::X) || ObjectControlAction::isSliding(StickAxis::Y);
}

Ray DRELK_BasePointerRenderer::origin()
{
    // After a gap of more than one frame the aim jumps straight to the forward direction, so no
    // stale one is shown. With smoothing on, a second call in the same frame turns nothing, or the
    // aim would be smoothed twice. With a steadiness of 0.1 and a frame of 0.02 seconds the share
    // is 1 - exp(-0.2), about 0.18, so an error of 10 degrees shrinks by 1.8.
    const int64_t age = Time::frame() - std::exchange(_aimedInFrame, Time::frame());
    const float share = age > 1 || _steadiness <= 0 ? 1
                        : age == 0                  ? 0
                                                    : 1 - std::exp(-Time::unscaledDelta() / _steadiness);
    _direction =
        age > 1 ? transform().forward()
                : RotateTowards(_direction, transform().forward(), share * Angle(_direction, transform().forward()));
    return {transform().position(), _direction};
}

void DRELK_BasePointerRenderer::CreateVisuals(Object& parent)
{
    // Both renderers share this material, so Show sets colours on the line and in the cursor's
    // properties instead of on the material.
    const auto material = Assets::Load<Material>("common/materials/Beam");
    _tracer = PlayerObject::Generate(parent, "Tracer", PlayerObject::Kind::Pointer).AddComponent<LineRenderer>();
    _tracer->setSharedMaterial(material);
    _cursor = PlayerObject::Generate(parent, "Cursor", PlayerObject::Kind::Pointer).AddComponent<MeshRenderer>();
    _cursor->mesh = Assets::Load<Mesh>("common/meshes/Cursor");
    _cursor->setSharedMaterial(material);
}

void DRELK_BasePointerRenderer::Show(std::span<const Vec3> points, std::optional<Vec3> surfaceNormal, bool valid)
{
    if (!_visuals) {
        _visuals = PlayerObject::Generate(object(), "Beam", PlayerObject::Kind::Pointer);
        CreateVisuals(*_visuals);
    }
    _visuals->SetActive(true);

    const Colour colour = valid ? _validColour : _invalidColour;
    // There must be at least one point, because the cursor is placed at points.back().
    _tracer->points.assign(points.begin(), points.end());
    _tracer->startWidth = _tracerWidth / 2;
    _tracer->endWidth = _tracerWidth;
    // The beam starts fainter and thinner than it ends: an alpha of 0.8 begins as 0.2.
    _tracer->startColour = colour.WithAlpha(colour.a / 4);
    _tracer->endColour = colour;
    _cursor->properties.SetColour(Material::kColour, colour);
    // Without a surface the cursor is hidden, and its pose falls back to upright.
    _cursor->setEnabled(surfaceNormal.has_value());
    _cursor->transform().setPose({points.back(), FromToRotation(kUp, surfaceNormal.value_or(kUp))});
    _cursor->transform().setScale(Vec3(_cursorSize));
}

void DRELK_BasePointerRenderer::Hide()
{
    if (_visuals)
        _visuals->SetActive(false);
}

}
