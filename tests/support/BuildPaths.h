#pragma once

#include <filesystem>

namespace qel {

std::filesystem::path SourceDir();

/// Holds qel-cook, and the shipped game in game/.
std::filesystem::path BuildDir();

}
