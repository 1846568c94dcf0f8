/*
 * Writes the new bytes to a file beside the target, which Commit flushes and renames over it.
 * Until that rename, the destructor deletes the file beside it.
 */
#include "engine/data/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace qel {

AtomicFile::AtomicFile(std::filesystem::path file) : _file(absolute(file)), _aside(_file.string() + ".new")
{
    create_directories(_file.parent_path());
    _descriptor = open(_aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    Require(_descriptor >= 0);
}

AtomicFile::~AtomicFile()
{
    if (_descriptor >= 0)
        close(_descriptor);
    if (!_aside.empty())
        unlink(_aside.c_str());
}

void AtomicFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
        Require(written > 0);
        bytes.remove_prefix(written);
    }
}

void AtomicFile::Commit()
{
    // The bytes must reach the disk before the rename, or a power cut could leave the name on an
    // incomplete file.
    Require(fdatasync(_descriptor) == 0);
    // The descriptor is given up first, so that the destructor does not close it again if this
    // fails.
    Require(close(std::exchange(_descriptor, -1)) == 0);
    Require(std::rename(_aside.c_str(), _file.c_str()) == 0);
    _aside.clear();

    // The new name is on the disk only when the folder is. Some file systems have no such thing to flush.
    _descriptor = open(_file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Require(_descriptor >= 0 && (fsync(_descriptor) == 0 || errno == EINVAL));
}

void AtomicFile::Require(bool succeeded) const
{
    // errno is saved before the string is built, which could change it.
    if (const int error = errno; !succeeded)
        throw std::system_error(error, std::generic_category(), _file.string());
}

}
