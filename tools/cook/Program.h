#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qel {

/// Runs another program to its end, with no shell between. If it fails, throws a ContentError with what it said.
void RunProgram(std::vector<std::string> command);

/// A file to work in, beside the one that is being made. It is removed at the end of its scope.
class ScratchFile {
public:
    ScratchFile(const std::filesystem::path& beside, const char* extension) : _path(absolute(beside).concat(extension))
    {}
    ScratchFile(const ScratchFile&) = delete;
    ~ScratchFile();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}
