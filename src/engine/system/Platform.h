#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// What the operating system knows.
namespace qel::platform {

struct Locale {
    std::string language;  ///< As "en".
    std::string country;   ///< As "GB". May be empty.
};

struct Device {
    std::string name;
    std::string operatingSystem;
    int memoryMiB = 0;
};

std::string ApplicationVersion();

/// The user's choice, or none if the environment names no language.
std::optional<Locale> UserLocale();

Device ThisDevice();

std::filesystem::path ProgramFolder();

/// Where saves belong, by the XDG rules. It may not exist yet.
std::filesystem::path UserDataFolder();

}
