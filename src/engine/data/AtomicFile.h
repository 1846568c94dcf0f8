#pragma once

#include <filesystem>
#include <string_view>

namespace qel {

/// Replaces a file wholly or not at all, even if the power fails: the bytes go to a file beside it, which takes its
/// place once it is on the disk. Everything throws a std::system_error. One thread at a time may use it.
class AtomicFile {
public:
    /// Makes the folder if need be.
    explicit AtomicFile(std::filesystem::path file);
    AtomicFile(const AtomicFile&) = delete;

    /// Without a Commit, the old file stays as it was.
    ~AtomicFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    void Require(bool succeeded) const;

    std::filesystem::path _file;
    std::filesystem::path _aside;  ///< Empty once it has taken the file's place.
    int _descriptor = -1;
};

}
