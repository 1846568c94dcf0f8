#pragma once

#include "engine/render/Display.h"

#include <array>
#include <memory>

namespace qel {

/// Two eyes that nobody looks through. It needs no window system, and no OpenGL until something is captured.
class OffScreenDisplay : public Display {
public:
    static constexpr float kEyeDistance = 0.064f;

    explicit OffScreenDisplay(PixelSize eyeSize = {960, 960});
    ~OffScreenDisplay() override;

    std::span<const Eye> eyes() const override { return _eyes; }
    void MakeCurrent() override;
    bool BeginFrame() override { return false; }
    void Present(const Picture&) override {}

private:
    class Context;

    std::array<Eye, 2> _eyes;
    std::unique_ptr<Context> _context;
};

}
