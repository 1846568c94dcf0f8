/*
 * Runs Monado as a child process on software drivers and moves its headset and controllers over a
 * local TCP connection. The constructor keeps a strict order: pick a port, write it into the
 * configuration, start the service, wait for its socket file, then connect. The service and the
 * program under test share the variables of found(), which lead both to the same private folder.
 */
#include "Monado.h"

#include "engine/data/FileSource.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qel {
namespace {

// The struct is sent and received as raw bytes, so its size has to match the packet; a changed
// member stops the build here.
static_assert(sizeof(Monado::Devices) == 376);

/// Where scripts/build-monado puts it.
std::filesystem::path Prefix()
{
    // An empty variable counts as unset, and then the place is .cache/qel/monado in the home
    // directory.
    const char* cache = getenv("XDG_CACHE_HOME");
    auto prefix = (cache && *cache ? cache : std::filesystem::path(getenv("HOME")) / ".cache") / "qel/monado";
    if (!exists(prefix / "complete"))
        throw std::runtime_error("Monado is not built: run scripts/build-monado");
    return prefix;
}

std::string SoftwareVulkan()
{
    // Matched by its beginning, since the rest of the name can differ with the architecture.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/vulkan/icd.d"))
        if (entry.path().filename().string().starts_with("lvp_icd"))
            return entry.path();
    throw std::runtime_error("Mesa's software driver for Vulkan is not installed");
}

sockaddr_in Loopback(uint16_t port)
{
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

uint16_t FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    // Binding to port 0 lets the system choose a free one, and getsockname then tells which.
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // Closed before the check, so it does not stay open when this throws, and the service can bind
    // the port.
    close(probe);
    if (!found)
        throw std::runtime_error("there is no free port");
    return ntohs(address.sin_port);
}

}

Monado::Monado()
{
    const uint16_t port = FreePort();
    create_directory(_folder / "monado");
    // Has to be there before the service starts. The doubled braces are how fmt writes single
    // ones.
    WriteFile(_folder / "monado/config_v0.json",
              fmt::format(R"({{"active":"remote","remote":{{"version":0,"port":{},"view_count":2}}}})", port));

    std::vector<std::string> variables = found();
    // These are for the service alone; environment() does not pass them on.
    variables.insert(variables.end(), {_screen.variable(), "XRT_NO_STDIN=1", "XRT_COMPOSITOR_FORCE_XCB=1",
                                       "XRT_COMPOSITOR_SCALE_PERCENTAGE=50"});
    _service.emplace(std::vector<std::string>{Prefix() / "bin/monado-service"}, variables);
    // The service's own socket file shows that it is up. If it never appears, the output says why.
    if (!Eventually([&] { return exists(_folder / "monado_comp_ipc"); }))
        throw std::runtime_error("Monado did not start: " + _service->output());
    Connect(port);
}

Monado::~Monado()
{
    // The members go after this in reverse order: the service before the folder and the screen
    // that it uses.
    close(_socket);
}

std::vector<std::string> Monado::environment() const
{
    // The loader unloads the runtime as the instance ends, and Mesa its driver as the last context does.
    std::vector<std::string> variables = found();
    const auto resident = Resident({SoftwareOpenGl(), Prefix() / "lib/libopenxr_monado.so"});
    variables.insert(variables.end(), resident.begin(), resident.end());
    return variables;
}

std::vector<std::string> Monado::found() const
{
    return {"XDG_RUNTIME_DIR=" + _folder.path().string(), "XDG_CONFIG_HOME=" + _folder.path().string(),
            "XR_RUNTIME_JSON=" + (Prefix() / "share/openxr/1/openxr_monado.json").string(),
            "VK_ICD_FILENAMES=" + SoftwareVulkan(), "LIBGL_ALWAYS_SOFTWARE=1"};
}

void Monado::Connect(uint16_t port)
{
    // Not inherited by programs started later, which would otherwise keep the connection open.
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    const auto connects = [&] {
        return connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    };

    // It greets with the devices as they start, and then as they are.
    const auto receives = [&] { return recv(_socket, &devices, sizeof devices, MSG_WAITALL) == sizeof devices; };
    // Connecting is tried until the driver listens. The second packet overwrites the first, so
    // devices ends up with the current state, ready to be changed and sent back.
    if (!Eventually(connects) || !receives() || !receives())
        throw std::runtime_error("Monado's remote driver does not answer: " + _service->output());
}

void Monado::SendDevices() const
{
    // The whole state goes out at once. Without MSG_NOSIGNAL a service that has gone would end the
    // test program by SIGPIPE instead of the exception.
    if (send(_socket, &devices, sizeof devices, MSG_NOSIGNAL) != sizeof devices)
        throw std::runtime_error("Monado's remote driver has hung up");
}

}
