#pragma once

#include "engine/data/AtomicFile.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <istream>
#include <memory>

namespace qel {

/// Where saves are stored. All but Flush belongs to the main thread.
class SaveImplementation {
public:
    using PrecacheComplete = std::function<void(bool succeeded)>;

    virtual ~SaveImplementation() = default;

    /// True while a save or a load owns the storage.
    bool inSaveSection() const { return _inSaveSection; }
    void EnterSaveSection() { _inSaveSection = true; }
    void LeaveSaveSection() { _inSaveSection = false; }

    virtual void Init() = 0;
    virtual void Mount(bool writable, bool async) = 0;
    virtual void Unmount() = 0;

    virtual std::string GetNamedFilePath(const std::string& name) const = 0;
    virtual std::string GetSlotFileName(int slot) const = 0;
    virtual bool SaveFileExists(int slot) const = 0;

    // A stream is null if it cannot be had. What is written replaces the file only when it is flushed.
    virtual std::unique_ptr<AtomicFile> CreateSaveGameStream(const std::string& name) = 0;
    virtual std::unique_ptr<AtomicFile> CreateSaveGameStream(int slot) = 0;
    virtual std::unique_ptr<std::istream> CreateLoadGameStream(const std::string& name) = 0;
    virtual std::unique_ptr<std::istream> CreateLoadGameStream(int slot) = 0;

    /// Called on the worker thread. Throws a std::system_error.
    virtual void Flush(AtomicFile& stream) const = 0;

    virtual void PrecacheFile(const std::string& name, const PrecacheComplete& callback) = 0;
    virtual void PrecacheFile(int slot, const PrecacheComplete& callback) = 0;

    virtual bool operationHasFinished() const = 0;
    virtual bool isInitialized() const = 0;
    virtual unsigned errorCode() const = 0;

    /// Moves a file that cannot be read out of the way of the next save.
    virtual void KeepBadFile(int slot) = 0;

private:
    bool _inSaveSection = false;
};

inline Routine WaitForSaveReady(const SaveImplementation* implementation)
{
    while (!implementation->operationHasFinished())
        co_await NextFrame();
}

}
