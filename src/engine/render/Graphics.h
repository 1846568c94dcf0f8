#pragma once

#include "engine/render/Display.h"
#include "engine/system/Service.h"

#include <memory>

namespace qel {

/// Draws what the cameras see, and hands it to the display.
class Graphics : public Service<Graphics> {
public:
    /// The engine starts with an off-screen display of two eyes, which asks for no frames.
    void SetDisplay(std::shared_ptr<Display> display) { _display = std::move(display); }
    Display& display() const { return *_display; }

private:
    std::shared_ptr<Display> _display;
};

}
