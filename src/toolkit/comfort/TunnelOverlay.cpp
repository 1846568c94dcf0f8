/*
 * Covers part of the view according to how fast the play area turns or moves. OnPhysicsStep
 * compares its pose with that of the step before and smooths the result into a size, which Show
 * passes to the shader of a quad made at first use. OnDisable destroys the quad and clears the
 * smoothing.
 */
#include "toolkit/comfort/TunnelOverlay.h"

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr PropertyId kSize = "_Size";
constexpr PropertyId kFeather = "_Feather";

}

void TunnelOverlay::Describe(TypeBuilder<TunnelOverlay>& type)
{
    using T = TunnelOverlay;
    type.Field("minimumRotation", &T::minimumRotation)
        .Field("maximumRotation", &T::maximumRotation)
        .Field("minimumSpeed", &T::minimumSpeed)
        .Field("maximumSpeed", &T::maximumSpeed)
        .Field("effectColor", &T::effectColor)
        .Field("initialEffectSize", &T::initialEffectSize)
        .Field("maximumEffectSize", &T::maximumEffectSize)
        .Field("featherSize", &T::featherSize)
        .Field("smoothingTime", &T::smoothingTime)
        .Field("maximumEffectCoverage", &T::maximumEffectCoverage);
}

void TunnelOverlay::OnEnable()
{
    // Without a fresh pose, movement made while this was disabled would count as one big jump in
    // the first step.
    if (const Transform* playArea = PlayerRig::playArea()) {
        lastForward = playArea->forward();
        lastPosition = playArea->position();
    }
}

float TunnelOverlay::MeasureMotion(Vec3 forward, Vec3 position) const
{
    // At the default limits and a step of 0.02 s, a turn of 0.45 degrees is 22.5 degrees per
    // second and gives 0.5.
    const float turning = InverseLerp(minimumRotation, maximumRotation, Angle(lastForward, forward) / Time::delta());
    const float moving = InverseLerp(minimumSpeed, maximumSpeed, Distance(lastPosition, position) / Time::delta());
    return maximumSpeed > 0 ? std::max(turning, moving) : turning;
}

void TunnelOverlay::OnPhysicsStep()
{
    const Transform* playArea = PlayerRig::playArea();
    if (!playArea)
        return;

    const float motion = MeasureMotion(playArea->forward(), playArea->position());
    // The defaults give an initial size of 0 and a range of 0.65 * 1 * 1.15 = 0.7475, so a steady
    // motion of 0.5 settles at about 0.37.
    const float initialSize = initialEffectSize * strength() * maximumEffectCoverage;
    const float range = maximumEffectSize * strength() * maximumEffectCoverage - initialSize;
    angularVelocity = SmoothDamp(angularVelocity, range * motion, angularVelocitySlew, smoothingTime, Time::delta());
    _size = initialSize + angularVelocity;
    // The pose is stored only after the measurement, which needs the old one.
    lastForward = playArea->forward();
    lastPosition = playArea->position();
    Show();
}

void TunnelOverlay::Show()
{
    if (!_screen) {
        // Its shader covers the whole view. It only lies ahead of the eyes so as not to be culled.
        _screen = PlayerObject::Generate(PlayerRig::headset()->object(), "Tunnel", PlayerObject::Kind::Headset)
                      .AddComponent<MeshRenderer>();
        _screen->transform().setLocalPosition(kForward);
        _screen->mesh = Graphics::Get().quad();
        _screen->allowsOcclusion = false;
        _screen->setSharedMaterial(Material::Create("Qel/Tunnel"));
    }
    _screen->setEnabled(_size > 0.001f);
    _screen->properties.SetColour(Material::kColour, effectColor);
    _screen->properties.SetFloat(kSize, _size);
    _screen->properties.SetFloat(kFeather, featherSize);
}

void TunnelOverlay::OnDisable()
{
    _size = angularVelocity = angularVelocitySlew = 0;
    // Emptying the pointer makes the next Show build a new quad. It is already null here if Show
    // has not run since the last disable.
    if (const Ref<MeshRenderer> screen = std::exchange(_screen, nullptr))
        screen->object().Destroy();
}

}
