#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Renderer;

/// Turns about the vertical to face the way the main camera looks.
class Billboard final : public Component {
public:
    void OnFrame() override;
};

/// Stays just behind the middle of another renderer, as the headset sees it.
class BillboardFollow final : public Component {
public:
    static void Describe(TypeBuilder<BillboardFollow>& type);

    static constexpr float kBehind = 0.1f;  ///< Metres.

    Ref<Transform> transformToFollow;
    Ref<Renderer> rendererToFollow;  ///< That of `transformToFollow`, if it is left empty.

    void OnFirstFrame() override;
    void OnLateFrame() override;
};

/// A quad that stands where another object is, at its size, and shows its front to the player.
class AlignQuad final : public Component {
public:
    static void Describe(TypeBuilder<AlignQuad>& type);

    Ref<Transform> planet;  ///< Whose place and size it copies.
    Ref<Transform> player;  ///< What it faces.

    void OnFrame() override;
};

/// Removes its figure, which is its parent, once the main camera comes within 2.5 m of it or passes it.
class FiguresLookHide final : public Component {
public:
    static constexpr float kHideDistance = 2.5f;  ///< Metres ahead of the camera.

    void OnFrame() override;
};

/// Makes its image draw its sprite's tight mesh rather than a quad.
class UITightMesh final : public Component {
public:
    void OnFirstFrame() override;
};

}
