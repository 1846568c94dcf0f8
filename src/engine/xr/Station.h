#pragma once

#include "engine/render/Display.h"
#include "engine/xr/RigDriver.h"

#include <memory>

namespace qel {

/// Where a person plays: it drives the rig, shows the picture and sets the pace of the frames.
/// It is opened before the engine starts and, as it owns the OpenGL context, must outlive it.
class Station : public RigDriver, public Display {
public:
    /// Both throw a std::runtime_error that says what is missing.
    static std::shared_ptr<Station> OpenHeadset();
    static std::shared_ptr<Station> OpenDesktop();
};

}
