#pragma once

#include <filesystem>

namespace qel {

/// A fresh folder that is removed with all that is in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& below) const { return _path / below; }

private:
    std::filesystem::path _path;
};

}
