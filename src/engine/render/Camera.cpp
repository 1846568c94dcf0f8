/*
 * Turns a camera's pose and settings into the field, matrices and frustum that drawing and culling
 * need. Fields are kept as tangents for the screen and the eyes alike, so view() can feed both
 * frustum() and WorldToViewport(). OnEnable and OnDisable keep the stage's list, which is where
 * Main() searches.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/render/Stage.h"

namespace qel {

Mat4 Projection(const FieldOfView& view, float nearClip, float farClip)
{
    // The far plane stays at least 1% beyond the near one, so depth is never zero: 0 and 0 become
    // 0.001 and 0.00101.
    nearClip = std::max(nearClip, 0.001f);
    farClip = std::max(farClip, nearClip * 1.01f);
    const float width = view.right - view.left, height = view.up - view.down, depth = farClip - nearClip;
    // Each brace is a column, and the 1 that ends the third copies z into w. At z = nearClip the
    // clip z comes to -nearClip, which is -1 after the division by w. At farClip it is +1.
    return {{2 / width, 0, 0, 0},
            {0, 2 / height, 0, 0},
            {-(view.right + view.left) / width, -(view.up + view.down) / height, (farClip + nearClip) / depth, 1},
            {0, 0, -2 * farClip * nearClip / depth, 0}};
}

Mat4 ViewMatrix(const Pose& pose)
{
    const Pose inverse = Inverse(pose);
    return ComposeMatrix(inverse.position, inverse.rotation);
}

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("target", &Camera::target)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("viewport", &Camera::viewport)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("opaqueSortMode", &Camera::opaqueSortMode)
        .Field("depthTexture", &Camera::depthTexture)
        .Field("postProcessing", &Camera::postProcessing)
        .Field("volumeMask", &Camera::volumeMask)
        .Field("volumeTrigger", &Camera::volumeTrigger)
        .Field("tint", &Camera::tint);
}

Camera* Camera::Main()
{
    Camera* main = nullptr;
    Stage::Get().cameras.ForEach([&](Camera& camera) {
        if (!main && camera.object().tag() == "MainCamera")
            main = &camera;
    });
    return main;
}

FieldOfView Camera::view() const
{
    const Display& display = Graphics::Get().display();
    if (target == Target::Screen) {
        const Vec2 size = Vec2(display.screenSize()) * Vec2(viewport.z, viewport.w);
        // The viewport's share of the window sets the aspect: half the width of 1920 by 1080 gives
        // 960 / 1080, or 0.89. An empty window counts as square, which avoids a division by zero.
        return FieldOfView::Symmetric(Clamp(fieldOfView, 1, 179), size.x > 0 && size.y > 0 ? size.x / size.y : 1);
    }

    // By their corners, because a headset's eyes may be turned outwards.
    Bounds both;
    for (const Eye& eye : display.eyes()) {
        for (const float x : {eye.fieldOfView.left, eye.fieldOfView.right}) {
            for (const float y : {eye.fieldOfView.down, eye.fieldOfView.up}) {
                // Dividing by z brings the turned corner back to the plane one unit ahead of the
                // head, where x and y are tangents again. The floor of 0.01 keeps a corner that is
                // turned to the side or behind from dividing by zero or changing sign.
                const Vec3 corner = eye.pose.rotation * Vec3(x, y, 1);
                both.Encapsulate(corner / std::max(corner.z, 0.01f));
            }
        }
    }
    return {both.min.x, both.max.x, both.min.y, both.max.y};
}

Frustum Camera::frustum() const
{
    const Pose head = transform().pose();
    Frustum frustum = Frustum::FromMatrix(Projection(view(), nearClip, farClip) * ViewMatrix(head));
    if (target == Target::Screen)
        return frustum;

    // The frustum starts at the head, but the eyes lie beside it, so each plane moves out to the
    // eye that lies furthest beyond it. An eye at -0.03 along the normal adds 0.03 to the offset.
    // Starting from 0 means that no plane moves inwards.
    for (Plane& plane : frustum.planes) {
        float outermost = 0;
        for (const Eye& eye : Graphics::Get().display().eyes())
            outermost = std::min(outermost, Dot(plane.normal, head.rotation * eye.pose.position));
        plane.offset -= outermost;
    }
    return frustum;
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const FieldOfView field = view();
    const Vec3 local = Inverse(transform().pose()) * point;
    // With tangents of -1..1, a slope of 0.5 becomes (0.5 + 1) / 2 = 0.75. Behind the camera the
    // division mirrors x and y, so a caller must look at the sign of z before using them.
    const Vec2 slope = local.z != 0 ? Vec2(local) / local.z : Vec2();
    return {(slope - Vec2(field.left, field.down)) / Vec2(field.right - field.left, field.up - field.down), local.z};
}

void Camera::OnEnable()
{
    Stage::Get().cameras.Add(*this);
}

void Camera::OnDisable()
{
    Stage::Get().cameras.Remove(*this);
}

}
