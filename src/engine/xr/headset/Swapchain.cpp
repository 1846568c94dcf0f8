/*
 * Creates one OpenXR swapchain, wraps each of its OpenGL textures in a framebuffer, and lends
 * these out one at a time. The runtime answers Acquire with an index, which picks the framebuffer
 * made for that image in the constructor, so both lists must keep the same order. A picture is
 * drawn between Acquire and Release. The session is held by reference and must outlive the
 * swapchain.
 */
#include "engine/xr/headset/Swapchain.h"

#include <epoxy/gl.h>

#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

namespace qel::openxr {

// Members are destroyed in reverse order, so this runs before the swapchain gives up the textures
// that are attached here.
Swapchain::Framebuffers::~Framebuffers()
{
    glDeleteFramebuffers(GLsizei(size()), data());
}

Swapchain::Swapchain(const Session& session, glm::ivec2 size) : _session(session), _size(size)
{
    const XrSwapchainCreateInfoFoveationFB foveation{XR_TYPE_SWAPCHAIN_CREATE_INFO_FOVEATION_FB, nullptr,
                                                     XR_SWAPCHAIN_CREATE_FOVEATION_SCALED_BIN_BIT_FB};
    // The runtime follows this pointer during xrCreateSwapchain, so the foveation struct must live
    // until that call. It is chained only where the extension is present.
    XrSwapchainCreateInfo info{XR_TYPE_SWAPCHAIN_CREATE_INFO, session.runtime().hasFoveation() ? &foveation : nullptr};
    info.usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_SAMPLED_BIT;
    info.format = GL_SRGB8_ALPHA8;
    info.width = uint32_t(size.x);
    info.height = uint32_t(size.y);
    info.sampleCount = info.faceCount = info.arraySize = info.mipCount = 1;
    XrSwapchain handle = XR_NULL_HANDLE;
    Require(xrCreateSwapchain(session.handle(), &info, &handle), "create a swapchain");
    // Owned from here on, so an exception below still destroys the swapchain.
    _handle.reset(handle);

    const auto list = [&](uint32_t room, uint32_t* count, XrSwapchainImageOpenGLKHR* images) {
        return xrEnumerateSwapchainImages(handle, room, count, reinterpret_cast<XrSwapchainImageBaseHeader*>(images));
    };
    // OpenXR wants the type filled in on each element before it writes to the array.
    const XrSwapchainImageOpenGLKHR blank{XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR};
    for (const auto& image : Enumerate("list a swapchain's images", list, blank)) {
        glCreateFramebuffers(1, &_framebuffers.emplace_back());
        glNamedFramebufferTexture(_framebuffers.back(), GL_COLOR_ATTACHMENT0, image.image, 0);
    }
}

unsigned Swapchain::Acquire()
{
    uint32_t index = 0;
    Require(xrAcquireSwapchainImage(_handle.get(), nullptr, &index), "borrow an image");
    // An acquired image may still be in use by the compositor, so drawing must hold off until this
    // wait returns.
    const XrSwapchainImageWaitInfo wait{XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO, nullptr, XR_INFINITE_DURATION};
    Require(xrWaitSwapchainImage(_handle.get(), &wait), "wait for an image");
    return _framebuffers.at(index);
}

void Swapchain::Release()
{
    Require(xrReleaseSwapchainImage(_handle.get(), nullptr), "return an image");
}

void Swapchain::SetFoveation(FoveationLevel level) const
{
    const Runtime& runtime = _session.runtime();
    if (!runtime.hasFoveation())
        return;

    // OpenXR has our levels but for the last.
    XrFoveationLevelProfileCreateInfoFB levelInfo{XR_TYPE_FOVEATION_LEVEL_PROFILE_CREATE_INFO_FB};
    levelInfo.level = XrFoveationLevelFB(std::min(level, FoveationLevel::High));
    const XrFoveationProfileCreateInfoFB info{XR_TYPE_FOVEATION_PROFILE_CREATE_INFO_FB, &levelInfo};
    XrSwapchainStateFoveationFB state{XR_TYPE_SWAPCHAIN_STATE_FOVEATION_FB};

    // Extension functions are looked up by name, and only once the check above has passed.
    const auto create = runtime.FunctionNamed<PFN_xrCreateFoveationProfileFB>("xrCreateFoveationProfileFB");
    const auto update = runtime.FunctionNamed<PFN_xrUpdateSwapchainFB>("xrUpdateSwapchainFB");
    const auto destroy = runtime.FunctionNamed<PFN_xrDestroyFoveationProfileFB>("xrDestroyFoveationProfileFB");

    // The game plays as well without it, so a refusal is no fault.
    if (XR_FAILED(create(_session.handle(), &info, &state.profile)))
        return;
    update(_handle.get(), reinterpret_cast<const XrSwapchainStateBaseHeaderFB*>(&state));
    destroy(state.profile);
}

}
