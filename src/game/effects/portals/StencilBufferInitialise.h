#pragma once

#include "engine/scene/Component.h"

namespace qel {

class PortalStencilOverlay;
class Renderer;

/// Put on the main camera while the player is inside: it switches on the stencil overlay under that camera.
class StencilBufferInitialise final : public Component {
public:
    static void Describe(TypeBuilder<StencilBufferInitialise>& type);

    void OnCreate() override;
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

    Ref<PortalStencilOverlay> overlay;  ///< The first among the camera's children.

private:
    void Switch(bool on) const;
};

/// A quad over the whole view under the camera. It clears the stencil bit that hides the interior, so that the
/// doorway's window, drawn next, sets it on exactly the pixels through which the outside is seen. It is only drawn
/// while that window could be seen.
class PortalStencilOverlay final : public Component {
public:
    static void Describe(TypeBuilder<PortalStencilOverlay>& type);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void OnLateFrame() override;

    Ref<Renderer> renderer;
    Ref<Renderer> portalObjectRenderer;
    bool enabled = false;

private:
    void TakeWindowRenderer();
    void Show(bool on);
};

/// For a scene that begins inside the interior: while it is enabled the main camera has its stencil overlay.
class PortalInitialInside final : public Component {
public:
    static void Describe(TypeBuilder<PortalInitialInside>& type)
    {
        type.Field("_initComponent", &PortalInitialInside::_initComponent);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<StencilBufferInitialise> _initComponent;
};

}
