#pragma once

#include "engine/math/Rotation.h"

#include <optional>
#include <span>

namespace qel {

using PixelSize = glm::ivec2;

/// The tangents of the angles from straight ahead to the four edges of a picture. Left and down are negative.
struct FieldOfView {
    float left = -1;
    float right = 1;
    float down = -1;
    float up = 1;

    static FieldOfView Symmetric(float verticalDegrees, float aspect)
    {
        const float half = std::tan(Radians(verticalDegrees) / 2);
        return {-half * aspect, half * aspect, -half, half};
    }
};

struct Eye {
    Pose pose;  ///< Relative to the head.
    FieldOfView fieldOfView;
    PixelSize size;
};

/// A 2D texture in the display's context: GL_SRGB8_ALPHA8, one level, bottom row first. It lasts for one Present.
struct DrawnImage {
    uint32_t texture = 0;
    PixelSize size;
};

/// A picture on a rectangle, for a compositor to lay over the eyes' images. Its alpha is premultiplied.
struct DrawnOverlay {
    DrawnImage image;
    Pose pose;  ///< Of its centre, relative to the head. It is seen by looking along its z.
    Vec2 metres;
};

/// A finished frame.
struct Picture {
    std::span<const DrawnImage> eyes;  ///< Each as large as its Eye asked, whatever the render scale is.
    std::span<const DrawnOverlay> overlays;

    /// Only while a spectator camera runs: what the window should show in place of the first eye.
    std::optional<DrawnImage> screen;
};

/// Where the picture goes: a headset, a window or an image off screen. Install one with Graphics::SetDisplay.
///
/// It owns an OpenGL 4.5 core context. The renderer sets all the state that it needs in each frame, and calls Present
/// with framebuffer 0 bound and with blending, all tests, culling and GL_FRAMEBUFFER_SRGB off, so a blit copies bytes.
class Display {
public:
    virtual ~Display() = default;

    /// One, or the left and then the right. Asked for at any time, also before the first frame and without a context.
    virtual std::span<const Eye> eyes() const = 0;

    /// The size of its window. Zero without one, and then no spectator camera is drawn.
    virtual PixelSize screenSize() const { return {}; }

    /// If not, overlays are drawn into the eyes' images.
    virtual bool takesOverlays() const { return false; }

    /// Called before any use of OpenGL. Throws a std::runtime_error that says why if it cannot.
    virtual void MakeCurrent() = 0;

    /// Called once in each frame's Draw phase. If it says true, MakeCurrent and Present follow.
    virtual bool BeginFrame() = 0;
    virtual void Present(const Picture& picture) = 0;
};

}
