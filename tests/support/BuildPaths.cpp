/*
 * Hands out the folders that the build defines as macros.
 */
#include "support/BuildPaths.h"

namespace qel {

std::filesystem::path SourceDir()
{
    return QEL_SOURCE_DIR;
}

std::filesystem::path BuildDir()
{
    return QEL_BUILD_DIR;
}

}
