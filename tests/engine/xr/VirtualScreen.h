#pragma once

#include "engine/math/Colour.h"
#include "engine/system/FunctionRef.h"
#include "support/Process.h"

namespace qel {

/// Polls until it is so. The limit is only there to end a test that has failed.
[[nodiscard]] bool Eventually(FunctionRef<bool()> isSo);

/// Mesa's driver, which draws a program's OpenGL on a virtual screen.
std::filesystem::path SoftwareOpenGl();

/// For the environment of a program that would load and unload these libraries itself: loaded with it, they stay
/// until it exits, and the leak checker can still see what their own globals hold.
std::vector<std::string> Resident(const std::vector<std::filesystem::path>& libraries);

/// An X server with no monitor.
class VirtualScreen {
public:
    explicit VirtualScreen(glm::ivec2 size);
    ~VirtualScreen();

    /// For the environment of a program that should use it.
    const std::string& variable() const { return _variable; }

    /// From (0, 0) at the top left to (1, 1).
    Colour ColourAt(Vec2 place) const;

    /// Sends real key and mouse events, by the commands of xdotool.
    void Send(std::string_view commands) const;

private:
    glm::ivec2 _size;
    TempDir _folder;
    Process _server;
    std::string _variable;
};

}
