/*
 * Keeps one game for the whole process, started by the first Get, and mounts over its data a
 * source in memory that holds a single file, which Lay replaces.
 */
#include "Fuzzing.h"

#include "engine/data/Assets.h"
#include "engine/system/Log.h"
#include "game/Game.h"

#include <mutex>

namespace qel {

struct Fuzzing::Laid final : FileSource {
    bool Contains(const std::string& path) const override
    {
        const std::scoped_lock lock(mutex);
        return path == file;
    }
    std::string Read(const std::string& path) const override
    {
        const std::scoped_lock lock(mutex);
        if (path != file)
            throw ContentError(fmt::format("there is no file \"{}\"", path));
        return bytes;
    }

    mutable std::mutex mutex;
    std::string file, bytes;
};

Fuzzing& Fuzzing::Get()
{
    static Fuzzing fuzzing;
    return fuzzing;
}

Fuzzing::Fuzzing() : _saveDir(std::filesystem::temp_directory_path() / fmt::format("qel-fuzz-{}", getpid()))
{
    // The environment variable, when set, wins over the path built into the program.
    const char* const data = std::getenv("QEL_GAME_DATA");
    _engine = std::make_unique<Engine>(EngineOptions{
        .dataDir = data ? data : QEL_GAME_DATA,
        .saveDir = _saveDir,
    });
    InstallGame(*_engine);
    _laid = std::make_shared<Laid>();
    Assets::Get().Mount(_laid);
}

void Fuzzing::Lay(std::string path, std::string bytes)
{
    {
        const std::scoped_lock lock(_laid->mutex);
        _laid->file = std::move(path);
        _laid->bytes = std::move(bytes);
    }
    // Called with the lock given up, because a read of the laid file on this thread would
    // otherwise wait for itself.
    Assets::Get().ReleaseUnused();
}

}
