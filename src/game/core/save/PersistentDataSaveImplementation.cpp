/*
 * Maps slots to files in one folder and opens them for `SaveGame`. The slot versions only turn the
 * number into a name and call the named versions. Failure to open a file is reported as a null
 * stream, which the caller must check.
 */
#include "game/core/save/PersistentDataSaveImplementation.h"

#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <fstream>

namespace qel {

void PersistentDataSaveImplementation::Init()
{
    // Paths are built from this folder, so `Init()` has to run before any other call that needs
    // one.
    _folder = Engine::Get().options().saveDir;
    Log::Info("Save game path: {}", _folder.string());
}

std::string PersistentDataSaveImplementation::GetNamedFilePath(const std::string& name) const
{
    return _folder / name;
}

std::string PersistentDataSaveImplementation::GetSlotFileName(int slot) const
{
    // Slot 2 is "save2.dat". Changing this pattern would leave existing saves unfound.
    return fmt::format("save{}.dat", slot);
}

bool PersistentDataSaveImplementation::SaveFileExists(int slot) const
{
    // With an error code the check does not throw for a file system error; such an error reads as
    // no file.
    std::error_code error;
    return std::filesystem::is_regular_file(GetNamedFilePath(GetSlotFileName(slot)), error);
}

std::unique_ptr<AtomicFile> PersistentDataSaveImplementation::CreateSaveGameStream(const std::string& name)
{
    try {
        return std::make_unique<AtomicFile>(GetNamedFilePath(name));
    } catch (const std::system_error& error) {
        Log::Warning("{}", error.what());
        // `SaveGame` turns this null into a failed save with `EIO`.
        return nullptr;
    }
}

std::unique_ptr<AtomicFile> PersistentDataSaveImplementation::CreateSaveGameStream(int slot)
{
    return CreateSaveGameStream(GetSlotFileName(slot));
}

std::unique_ptr<std::istream> PersistentDataSaveImplementation::CreateLoadGameStream(const std::string& name)
{
    auto stream = std::make_unique<std::ifstream>(GetNamedFilePath(name), std::ios::binary);
    return stream->is_open() ? std::move(stream) : nullptr;
}

std::unique_ptr<std::istream> PersistentDataSaveImplementation::CreateLoadGameStream(int slot)
{
    return CreateLoadGameStream(GetSlotFileName(slot));
}

void PersistentDataSaveImplementation::PrecacheFile(const std::string&, const PrecacheComplete& callback)
{
    _time = Time::unscaledNow();
    // There is nothing to wait for, so the callback runs before this call returns.
    if (callback)
        callback(true);
}

void PersistentDataSaveImplementation::PrecacheFile(int slot, const PrecacheComplete& callback)
{
    PrecacheFile(GetSlotFileName(slot), callback);
}

void PersistentDataSaveImplementation::KeepBadFile(int slot)
{
    const std::string file = GetNamedFilePath(GetSlotFileName(slot));
    std::error_code error;
    // Moving the file frees the slot's name, so the next save cannot overwrite the unreadable one.
    std::filesystem::rename(file, file + ".bad", error);
    if (error)
        Log::Error("{0} cannot be read, nor kept as {0}.bad: {1}", file, error.message());
    else
        Log::Warning("{0} cannot be read, and is kept as {0}.bad", file);
}

}
