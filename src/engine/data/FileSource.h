#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qel {

/// Somewhere that content is read from. Paths have forward slashes. Safe to use from any thread.
class FileSource {
public:
    virtual ~FileSource() = default;

    virtual bool Contains(const std::string& path) const = 0;

    /// Throws a ContentError if the file is not there or is damaged.
    virtual std::string Read(const std::string& path) const = 0;
};

/// The files in a folder. No path leads out of it.
class Folder final : public FileSource {
public:
    explicit Folder(std::filesystem::path root) : _root(std::move(root)) {}

    bool Contains(const std::string& path) const override;
    std::string Read(const std::string& path) const override;

private:
    std::filesystem::path _root;
};

/// Several sources as one. The last that has a file wins.
class FileStack final : public FileSource {
public:
    bool Contains(const std::string& path) const override;
    std::string Read(const std::string& path) const override;

    std::vector<std::shared_ptr<const FileSource>> sources;
};

/// Both throw a ContentError that names the file.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}
