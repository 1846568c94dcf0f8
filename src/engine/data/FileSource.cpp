/*
 * Reads content by path from one folder or a stack of them, and holds the plain file functions
 * beneath. A stack asks its sources, which look on disk at each call, so nothing is cached here.
 * Failures surface as a ContentError that carries the path.
 */
#include "engine/data/FileSource.h"

#include "engine/data/ContentError.h"

#include <algorithm>
#include <fstream>

namespace qel {

bool Folder::Contains(const std::string& path) const
{
    const std::filesystem::path relative(path);
    std::error_code error;
    // The test is on whole path parts, so "a/../b" is refused while "a..b" passes. With the error
    // code, a failed lookup counts as no file instead of throwing.
    return relative.is_relative() && std::find(relative.begin(), relative.end(), "..") == relative.end() &&
           std::filesystem::is_regular_file(_root / relative, error);
}

std::string Folder::Read(const std::string& path) const
{
    if (!Contains(path))
        throw ContentError(path, "there is no such file");
    return ReadFile(_root / path);
}

bool FileStack::Contains(const std::string& path) const
{
    return std::ranges::any_of(sources, [&](const auto& source) { return source->Contains(path); });
}

std::string FileStack::Read(const std::string& path) const
{
    for (auto source = sources.rbegin(); source != sources.rend(); ++source)
        if ((*source)->Contains(path))
            return (*source)->Read(path);
    throw ContentError(path, "there is no such file");
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw ContentError(file.string(), "cannot be read");
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // A failure to create the folder shows up here, when the file cannot be opened. Without the
    // flush, a failed write could go unseen until the destructor, which reports nothing.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw ContentError(file.string(), "cannot be written");
}

}
