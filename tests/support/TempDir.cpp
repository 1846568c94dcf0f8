/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>

namespace qel {

TempDir::TempDir()
{
    std::string pattern = std::filesystem::temp_directory_path() / "qel-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so `pattern` is the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    remove_all(_path, ignored);
}

}
