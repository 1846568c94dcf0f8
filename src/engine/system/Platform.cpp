/*
 * Answers questions about the machine and its user from the environment, the system calls, /proc
 * and the password database.
 */
#include "engine/system/Platform.h"

#include "engine/system/Text.h"

#include <fmt/core.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

namespace qel::platform {
namespace {

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}

std::string ApplicationVersion()
{
    return QEL_VERSION;
}

std::optional<Locale> UserLocale()
{
    // As in POSIX, an earlier variable overrides the later ones, and an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string_view name = Environment(variable);
        if (name.empty())
            continue;
        // Drops the encoding and modifier: en_GB.UTF-8 becomes en_GB, which then splits into en
        // and GB.
        name = name.substr(0, name.find_first_of(".@"));
        // These name no language, yet they are a choice, so the later variables are not asked.
        if (name.empty() || name == "C" || name == "POSIX")
            break;
        // TakeUntil shortens name to the country, so it must run before name is read.
        const std::string_view language = TakeUntil(name, '_');
        return Locale{std::string(language), std::string(name)};
    }
    return std::nullopt;
}

Device ThisDevice()
{
    utsname system{};
    uname(&system);
    // The shift comes after the product and turns bytes into MiB.
    return {system.nodename, fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path UserDataFolder()
{
    // An unset variable gives an empty path, which is not absolute either.
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "qel";

    std::filesystem::path home = Environment("HOME");
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr)
        home = user->pw_dir;
    return home / ".local/share/qel";
}

}
