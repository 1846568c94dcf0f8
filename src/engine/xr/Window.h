#pragma once

#include "engine/render/Display.h"
#include "engine/system/FunctionRef.h"

#include <chrono>
#include <memory>

struct SDL_Window;
union SDL_Event;

namespace qel {

/// The game's one window, with its OpenGL context.
class Window {
public:
    enum class Role {
        Game,    ///< Waits for the monitor.
        Mirror,  ///< Never holds the headset up.
    };

    /// Leaves its context current. Throws a std::runtime_error that says why if it cannot open.
    explicit Window(Role role);

    PixelSize size() const;
    bool isMinimised() const;
    bool hasFocus() const;

    /// Closing the window asks the engine to quit.
    void PollEvents(FunctionRef<void(const SDL_Event&)> handle) const;

    /// Sleeps if frames come faster than the monitor shows them, as they do where nothing else waits for it.
    void Pace();

    void MakeCurrent() const;

    /// Fills the window with as much of the image's middle as fits.
    void Draw(const DrawnImage& image) const;
    void Swap() const;

    /// Copies a whole image to a framebuffer of its size.
    void Copy(const DrawnImage& image, uint32_t framebuffer) const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void Blit(uint32_t texture, PixelSize from, PixelSize to, uint32_t framebuffer, PixelSize size) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    uint32_t _source = 0;  ///< The framebuffer that images are read through.
    std::chrono::steady_clock::time_point _lastFrame;
};

}
