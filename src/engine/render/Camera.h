#pragma once

#include "engine/math/Plane.h"
#include "engine/render/Display.h"
#include "engine/scene/Component.h"

namespace qel {

enum class OpaqueSortMode {
    Default,      ///< Like things together, and the nearest of those groups first.
    FrontToBack,  ///< Strictly, at the cost of instancing.
    NoDistanceSort,
};

/// From a viewer's space, where z is forward, to a clip space of -1..1 on every axis.
Mat4 Projection(const FieldOfView& view, float nearClip, float farClip);

/// From the world to the space of a viewer at `pose`.
Mat4 ViewMatrix(const Pose& pose);

/// Draws the world from where it is. The display's eyes lie about that point. Its scale counts for nothing.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    enum class Target {
        Eyes,
        Screen,  ///< For spectators: only the window shows it.
    };

    /// With the last two it draws over the cameras before it, and does no post-processing.
    enum class Clear { Sky, Colour, Depth, Nothing };

    /// The first enabled one whose object is tagged "MainCamera". Null if there is none.
    static Camera* Main();

    bool drawsOverOthers() const { return clear == Clear::Depth || clear == Clear::Nothing; }

    /// Both eyes' fields together.
    FieldOfView view() const;

    /// What either eye can see.
    Frustum frustum() const;

    /// x and y run over 0..1 from the bottom left of the view. z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

    Target target = Target::Eyes;
    Clear clear = Clear::Sky;
    Colour background = kBlack;  ///< Also stands for a sky that is not there.
    float nearClip = 0.05f;
    float farClip = 300;
    LayerMask cullingMask = LayerMask::All();
    float depth = 0;            ///< Cameras draw from the lowest to the highest.
    Vec4 viewport{0, 0, 1, 1};  ///< Left, bottom, width and height, as fractions of the target.
    float fieldOfView = 60;     ///< From bottom to top, on the screen. The eyes have their own.
    OpaqueSortMode opaqueSortMode = OpaqueSortMode::Default;
    bool depthTexture = false;  ///< Lets transparent surfaces read how far off the solid ones are.

    bool postProcessing = true;               ///< Effects, tone mapping and grading.
    LayerMask volumeMask = LayerMask::All();  ///< Of the post-processing volumes that count.
    Ref<Transform> volumeTrigger;             ///< What must be inside a volume. Without it, the camera itself.

    /// Laid by its alpha over all that has been drawn when this camera is done. Later cameras draw over it.
    Colour tint = kClear;
};

}
