/*
 * Gives a program under test a screen in memory, reads pixels straight from the file in which Xvfb
 * keeps them, and sends input through xdotool. The constructor returns only when the server has
 * announced its display, since Send and the tested program both find the server by that variable.
 */
#include "VirtualScreen.h"

#include "engine/system/Text.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <regex>
#include <thread>

namespace qel {

bool Eventually(FunctionRef<bool()> isSo)
{
    // 3000 waits of 20 ms make about a minute, plus the time that isSo itself takes.
    for (int tries = 0; tries < 3000; ++tries) {
        if (isSo())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::filesystem::path SoftwareOpenGl()
{
    for (const auto& folder : std::filesystem::directory_iterator("/usr/lib"))
        if (auto driver = folder.path() / "dri/swrast_dri.so"; exists(driver))
            return driver;
    throw std::runtime_error("Mesa's software driver for OpenGL is not installed");
}

std::vector<std::string> Resident(const std::vector<std::filesystem::path>& libraries)
{
    std::string preload = "LD_PRELOAD=";
    for (const auto& library : libraries)
        preload += library.string() + ":";
    // Takes off the last colon. The list must not be empty, or the equals sign would go instead.
    preload.pop_back();

    // AddressSanitizer's runtime then no longer comes first, but still before the C library whose allocator it
    // replaces.
    std::string options = "ASAN_OPTIONS=verify_asan_link_order=0";
    if (const char* others = getenv("ASAN_OPTIONS"))
        options = options + ":" + others;
    return {preload, options};
}

// With -displayfd the server picks a free display number itself and writes it to its standard
// output, so several can run at once.
VirtualScreen::VirtualScreen(glm::ivec2 size)
    : _size(size), _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _folder.path(),
                            "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)})
{
    // The newline after the digits is required, so a number that has only half arrived is not
    // taken.
    const std::regex number("(?:^|\n)([0-9]+)\n");
    const bool started = Eventually([&] {
        const std::string said = _server.output();
        if (std::smatch match; std::regex_search(said, match, number))
            _variable = "DISPLAY=:" + match.str(1);
        return !_variable.empty();
    });
    if (!started)
        throw std::runtime_error("Xvfb did not start: " + _server.output());
}

VirtualScreen::~VirtualScreen()
{
    // Killed outright, it would leave its socket behind.
    _server.Signal(SIGTERM);
    _server.Wait();
}

Colour VirtualScreen::ColourAt(Vec2 place) const
{
    // The server keeps its pixels at the end of this file, four bytes each, blue first.
    const glm::ivec2 pixel(place * Vec2(_size));
    std::ifstream file(_folder / "Xvfb_screen0", std::ios::binary);
    // Counted back from the end, so the length of the header does not matter. On 1280 by 720, the
    // middle is pixel (640, 360), at 4 * (461440 - 921600) = -1840640.
    file.seekg(4 * (pixel.y * _size.x + pixel.x - _size.x * _size.y), std::ios::end);
    // Separate statements fix the order of the reads, which the arguments of one call would not.
    const float blue = float(file.get());
    const float green = float(file.get());
    const float red = float(file.get());
    return Colour::Rgb(red / 255, green / 255, blue / 255);
}

void VirtualScreen::Send(std::string_view commands) const
{
    std::vector<std::string> command{"xdotool"};
    for (const std::string_view word : Split(commands, ' '))
        command.emplace_back(word);
    Process tool(command, {_variable});
    if (tool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + tool.output());
}

}
