#pragma once

#include "cook/LevelChanges.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace qel {

class Scene;

/// Turns the content into the shipped data: it stages every file, making the media on the way, checks all of it by
/// loading it as the game will, and only then replaces what was shipped before.
class Cooker {
public:
    /// `work` is a folder of the cooker's own, where it also keeps the media between runs.
    Cooker(std::filesystem::path content, std::filesystem::path game, std::filesystem::path work);

    /// Gives what is wrong with the content, one message for each fault.
    std::set<std::string> Run();

    /// After a run, the components and assets that the game knows and no content names.
    const std::set<std::string>& unused() const { return _unused; }

private:
    struct Medium;

    void Stage();
    void MakeMedia(const std::vector<Medium>& media);
    void Check();
    void CheckFile(const std::filesystem::path& file);
    void CheckScene(const std::string& path);
    void BakeNavigation(const Scene& scene) const;
    void Ship() const;

    /// The folder that a file is staged under: that of the data, or of its bundle.
    std::filesystem::path StageOf(const std::filesystem::path& file) const;

    /// Notes a ContentError as a fault of `file`, and goes on. Safe on any thread.
    void Attempt(const std::filesystem::path& file, const std::function<void()>& step);

    std::filesystem::path _content;
    std::filesystem::path _game;
    std::filesystem::path _stage;
    std::filesystem::path _cache;
    std::vector<std::string> _bundles;
    LevelChanges _levelChanges;
    std::set<std::string> _named;
    std::set<std::string> _unused;
    std::set<std::string> _faults;
    std::mutex _faultsMutex;
};

}
