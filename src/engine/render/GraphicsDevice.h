#pragma once

#include <string>

namespace qel {

/// What the driver says of the graphics card.
struct GraphicsDevice {
    std::string name;
    std::string vendor;
    std::string version;  ///< Of OpenGL.
    int memoryMiB = 0;    ///< Zero if it does not say.
};

}
