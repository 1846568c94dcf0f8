#pragma once

#include "engine/xr/headset/Session.h"

namespace qel::openxr {

/// The sRGB textures that the runtime lends out in turn, for one eye or one overlay.
class Swapchain {
public:
    Swapchain(const Session& session, glm::ivec2 size);

    glm::ivec2 size() const { return _size; }

    /// Gives a framebuffer to draw into until Release.
    unsigned Acquire();
    void Release();

    /// All of the picture that was released last.
    XrSwapchainSubImage image() const { return {_handle.get(), {{0, 0}, {_size.x, _size.y}}, 0}; }

    /// Does nothing where the runtime has no such control.
    void SetFoveation(FoveationLevel level) const;

private:
    struct Framebuffers : std::vector<unsigned> {
        ~Framebuffers();
    };

    const Session& _session;
    glm::ivec2 _size;
    Owned<XrSwapchain, xrDestroySwapchain> _handle;
    Framebuffers _framebuffers;
};

}
