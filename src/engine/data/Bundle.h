#pragma once

#include "engine/data/FileSource.h"

#include <mutex>
#include <span>

struct zip;

namespace qel {

/// A level's files in one zip file, read in place. Its comment lists its scenes, one on each line.
class Bundle final : public FileSource {
public:
    /// Reads only the table of contents. Throws a ContentError if the file is missing or is no bundle.
    explicit Bundle(const std::filesystem::path& file);

    /// Packs every file below `folder`.
    static void Pack(const std::filesystem::path& folder, std::span<const std::string> scenePaths,
                     const std::filesystem::path& file);

    std::string name() const { return _file.filename(); }

    /// As Scenes::Load takes them. There is at least one.
    const std::vector<std::string>& scenePaths() const { return _scenePaths; }

    bool Contains(const std::string& path) const override;
    std::string Read(const std::string& path) const override;

private:
    using Archive = std::unique_ptr<zip, void (*)(zip*)>;

    static Archive Open(const std::filesystem::path& file, int flags);

    std::filesystem::path _file;
    Archive _archive;
    std::vector<std::string> _scenePaths;
    mutable std::mutex _mutex;
};

}
