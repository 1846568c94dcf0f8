/*
 * Controls when the camera's stencil overlay is drawn. Enabling a StencilBufferInitialise on the
 * camera enables the overlay component below it, whose Show turns the quad's renderer on and looks
 * up the doorway's window if it has none. From then on OnLateFrame decides each frame, by the
 * window's bounds, whether the quad is drawn. PortalInitialInside adds and removes the initialiser
 * itself, without a doorway being crossed.
 */
#include "game/effects/portals/StencilBufferInitialise.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/core/components/CameraHelper.h"
#include "game/effects/portals/PortalSwitcher.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void StencilBufferInitialise::Describe(TypeBuilder<StencilBufferInitialise>& type)
{
    type.Field("overlay", &StencilBufferInitialise::overlay);
}

void StencilBufferInitialise::OnCreate()
{
    // Inactive objects are searched too, so an overlay that is switched off at this moment is
    // still found.
    overlay = GetComponentInChildren<PortalStencilOverlay>(Inactive::Include);
}

void StencilBufferInitialise::Switch(bool on) const
{
    if (overlay)
        overlay->setEnabled(on);
}

void PortalStencilOverlay::Describe(TypeBuilder<PortalStencilOverlay>& type)
{
    using T = PortalStencilOverlay;
    type.Field("renderer", &T::renderer).Field("portalObjectRenderer", &T::portalObjectRenderer);
}

void PortalStencilOverlay::OnCreate()
{
    renderer = GetComponent<Renderer>();
}

void PortalStencilOverlay::OnFirstFrame()
{
    TakeWindowRenderer();
}

void PortalStencilOverlay::TakeWindowRenderer()
{
    const PortalSwitcher* switcher = FindComponent<PortalSwitcher>();
    const Object* window = switcher ? switcher->PortalObject() : nullptr;
    portalObjectRenderer = window ? window->GetComponent<Renderer>() : nullptr;
}

void PortalStencilOverlay::Show(bool on)
{
    // The overlay lives as long as the camera, and the doorway's window goes with its level: once a level has been
    // loaded again, the window is the new one.
    if (on && !portalObjectRenderer)
        TakeWindowRenderer();
    if (renderer)
        renderer->setEnabled(on);
    // Kept apart from the renderer's own state, which OnLateFrame turns on and off: without this
    // flag, a hidden overlay would be turned on again as soon as the window came into view.
    enabled = on;
}

void PortalStencilOverlay::OnLateFrame()
{
    if (!enabled || !portalObjectRenderer || !renderer)
        return;
    Log::Info("Got a renderer");
    const Camera* camera = CameraHelper::GetMainCamera();
    renderer->setEnabled(camera && camera->frustum().Intersects(portalObjectRenderer->bounds()));
}

void PortalInitialInside::OnCreate()
{
    PlayerRig::SwitchWithSetup(*this);
}

void PortalInitialInside::OnDestroy()
{
    PlayerRig::StopSwitchingWithSetup(*this);
}

void PortalInitialInside::OnEnable()
{
    // Without a main camera nothing is added, and it is not tried again until the next enabling.
    if (Camera* camera = CameraHelper::GetMainCamera())
        _initComponent = camera->object().AddComponent<StencilBufferInitialise>();
}

void PortalInitialInside::OnDisable()
{
    if (const Ref<StencilBufferInitialise> initialiser = std::exchange(_initComponent, nullptr))
        initialiser->Destroy();
}

}
