/*
 * Gives the engine an OpenGL context without a window, through EGL's surfaceless platform, and two
 * eyes to draw for. The context is made by the first MakeCurrent, not by the constructor, and if
 * that throws, the next call tries again.
 */
#include "engine/render/OffScreenDisplay.h"

#define EGL_NO_X11
#include <epoxy/egl.h>
#include <fmt/core.h>

#include <stdexcept>

namespace qel {
namespace {

void Require(bool holds, std::string_view what)
{
    if (!holds)
        throw std::runtime_error(fmt::format("cannot draw off screen: {}", what));
}

}

class OffScreenDisplay::Context {
public:
    Context()
    {
        // Comes first because epoxy ends the process when a function that it cannot find is
        // called.
        Require(epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"),
                "there is no EGL that works without a screen");

        // The process has one such display. It is never terminated: that would unload the driver under other contexts.
        _display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // EGL creates contexts for OpenGL ES unless another API is bound.
        Require(eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API), "EGL does not start");

        constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 5, EGL_NONE};
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        Require(_context != EGL_NO_CONTEXT, "there is no OpenGL 4.5");
    }

    ~Context()
    {
        // EGL puts off destroying a context that is still current, so this thread lets go of it
        // first.
        if (eglGetCurrentContext() == _context)
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    void MakeCurrent() const
    {
        // Without a surface there is no default framebuffer, so drawing has to go to a framebuffer
        // object.
        Require(eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context), "the context cannot be used");
    }

private:
    EGLDisplay _display;
    EGLContext _context;
};

OffScreenDisplay::OffScreenDisplay(PixelSize eyeSize)
{
    const FieldOfView view = FieldOfView::Symmetric(90, float(eyeSize.x) / float(eyeSize.y));
    _eyes[0] = {{kRight * (-kEyeDistance / 2)}, view, eyeSize};
    _eyes[1] = {{kRight * (kEyeDistance / 2)}, view, eyeSize};
}

OffScreenDisplay::~OffScreenDisplay() = default;

void OffScreenDisplay::MakeCurrent()
{
    if (!_context)
        _context = std::make_unique<Context>();
    _context->MakeCurrent();
}

}
