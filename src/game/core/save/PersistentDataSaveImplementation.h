/*
 * A back end for which mounting, precaching and waiting are formalities, because plain files are
 * ready as soon as they are asked for. The state queries therefore return constants, and failures
 * reach the caller through null streams and exceptions instead.
 */
#pragma once

#include "game/core/save/SaveImplementation.h"

namespace qel {

/// Saves as plain files in the engine's save folder.
class PersistentDataSaveImplementation final : public SaveImplementation {
public:
    void Init() override;
    void Mount(bool, bool) override {}
    void Unmount() override {}

    std::string GetNamedFilePath(const std::string& name) const override;
    std::string GetSlotFileName(int slot) const override;
    bool SaveFileExists(int slot) const override;

    std::unique_ptr<AtomicFile> CreateSaveGameStream(const std::string& name) override;
    std::unique_ptr<AtomicFile> CreateSaveGameStream(int slot) override;
    std::unique_ptr<std::istream> CreateLoadGameStream(const std::string& name) override;
    std::unique_ptr<std::istream> CreateLoadGameStream(int slot) override;
    // `SaveGame` calls this on its worker thread after the last write. An exception thrown before
    // that skips the commit.
    void Flush(AtomicFile& stream) const override { stream.Commit(); }

    void PrecacheFile(const std::string& name, const PrecacheComplete& callback) override;
    void PrecacheFile(int slot, const PrecacheComplete& callback) override;

    bool operationHasFinished() const override { return true; }
    bool isInitialized() const override { return true; }
    // Stays 0 even after a failed save, so `SaveGame::HasFailed()` depends on its own flag here.
    unsigned errorCode() const override { return 0; }

    void KeepBadFile(int slot) override;

private:
    std::filesystem::path _folder;
    double _time = 0;  ///< Of the last precache, unscaled.
};

}
