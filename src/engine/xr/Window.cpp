/*
 * Opens an SDL window with an OpenGL 4.5 core context and puts finished images into it or into
 * another framebuffer. Draw and Copy both go through Blit, which needs the context to be current.
 * What Draw puts in the window is presented by Swap.
 */
#include "engine/xr/Window.h"

#include "engine/Engine.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <thread>

namespace qel {
namespace {

[[noreturn]] void Fail(std::string_view action)
{
    throw std::runtime_error(fmt::format("could not {} ({})", action, SDL_GetError()));
}

SDL_Window* CreateWindow(Window::Role role)
{
    // SDL takes these into account when the window and context are created, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = role == Window::Role::Game ? PixelSize(1280, 720) : PixelSize(960, 540);
    SDL_Window* window = SDL_CreateWindow("Qel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("open a window");
    return window;
}

}

Window::Video::Video()
{
    // SDL would otherwise settle for a driver that shows nothing, and take the host's signals for itself.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("reach a display");
    SDL_StopTextInput();
}

Window::Video::~Video()
{
    // The Video is the first member of Window and so is destroyed last, after the context and
    // window that need SDL.
    SDL_Quit();
}

Window::Window(Role role)
    : _window(CreateWindow(role), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext)
{
    if (!_context)
        Fail("start OpenGL 4.5");
    // Acts on the current context, which SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(role == Role::Game);
    glCreateFramebuffers(1, &_source);
}

PixelSize Window::size() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least one pixel each way, since Draw divides by this size.
    return glm::max(size, 1);
}

bool Window::isMinimised() const
{
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

bool Window::hasFocus() const
{
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS;
}

void Window::PollEvents(FunctionRef<void(const SDL_Event&)> handle) const
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Engine::Get().RequestQuit();
        handle(event);
    }
}

void Window::Pace()
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);

    // A little short of a refresh, so that the monitor has the last word where it can.
    const std::chrono::duration<double> shortest(0.9 / std::max(mode.refresh_rate, 60));
    // At 60 Hz, or when the rate is unknown and left at 0, this wakes 15 ms after the last frame;
    // at 120 Hz, 7.5 ms.
    std::this_thread::sleep_until(_lastFrame + shortest);
    _lastFrame = std::chrono::steady_clock::now();
}

void Window::MakeCurrent() const
{
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0)
        Fail("use OpenGL");
}

void Window::Draw(const DrawnImage& image) const
{
    // The smaller ratio limits what fits. For a 2000x2000 image in a 1280x720 window they are 1.56
    // and 2.78, so 2000x1125 pixels are wanted and 437 rows are cut from either end.
    const Vec2 ratio = Vec2(image.size) / Vec2(size());
    const PixelSize margin = (image.size - PixelSize(glm::round(Vec2(size()) * std::min(ratio.x, ratio.y)))) / 2;
    Blit(image.texture, margin, image.size - margin, 0, size());
}

void Window::Swap() const
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::Copy(const DrawnImage& image, uint32_t framebuffer) const
{
    Blit(image.texture, {}, image.size, framebuffer, image.size);
}

void Window::Blit(uint32_t texture, PixelSize from, PixelSize to, uint32_t framebuffer, PixelSize size) const
{
    glNamedFramebufferTexture(_source, GL_COLOR_ATTACHMENT0, texture, 0);
    glBlitNamedFramebuffer(_source, framebuffer, from.x, from.y, to.x, to.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                           to - from == size ? GL_NEAREST : GL_LINEAR);
    // Detached again, so that the framebuffer does not keep a texture's storage alive once its
    // owner deletes it.
    glNamedFramebufferTexture(_source, GL_COLOR_ATTACHMENT0, 0, 0);
}

}
