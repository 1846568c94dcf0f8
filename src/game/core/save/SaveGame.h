#pragma once

#include "engine/data/Gzip.h"
#include "engine/scene/Routine.h"
#include "engine/system/PerRun.h"
#include "game/core/save/QelSaveData.h"

#include <deque>
#include <future>

namespace qel {

class AtomicFile;
class Component;
class SaveImplementation;

/// Turns the save record into its file and back. The file is four magic bytes and then the record as JSON, gzipped,
/// with every byte inverted.
///
/// Saves are written one at a time, in the order in which they were asked for, and quitting finishes them. The worker
/// thread is handed its bytes and its file and hands back only how it ended: all state here is the main thread's.
class SaveGame {
public:
    /// Called on the main thread when the save has ended, with 0 or an errno value.
    using SaveCompleteDelegate = std::function<void(unsigned errorCode)>;

    /// The build and the device that wrote a file.
    struct BuildInfo {
        static constexpr int MAJOR_VERSION = 1;
        static constexpr int MINOR_VERSION = 0;

        static void Describe(TypeBuilder<BuildInfo>& type);
        static BuildInfo Current();

        int majorVersion = 0;
        int minorVersion = 0;
        std::string platform;
        std::string gpu;
        std::string os;
        int ram = 0;  ///< Megabytes.

        bool IsSupported() const
        {
            return std::pair(majorVersion, minorVersion) >= std::pair(MAJOR_VERSION, MINOR_VERSION);
        }
    };

    struct SaveGameData {
        static void Describe(TypeBuilder<SaveGameData>& type);

        BuildInfo buildInfo;
        QelSaveData saveData;
    };

    static constexpr size_t BUFFER_SIZE = gzip::kBufferSize;
    static constexpr size_t kLargestJson = 64 << 20;

    /// The first use of the class makes the back end, so this finds it made.
    static void Init();

    /// The record is serialised at once. The write is looked after by a routine on `host`.
    static void SaveToFile(int slot, const QelSaveData& saveData, SaveCompleteDelegate saveComplete, Component& host);

    /// On failure `saveData` is untouched, and a file that was there is kept under another name.
    static bool LoadFromFile(int slot, QelSaveData& saveData);

    /// True while a save or a load owns the storage.
    static bool IsMounted();

    /// True while any save is outstanding.
    static bool IsProcessing();

    /// Of the last save or load.
    static bool HasFailed();

    static SaveImplementation& GetSaveImplementation();
    static SaveImplementation& PrepareLoad(int slot);

    static SaveGameData SaveStateToStructure(const QelSaveData& saveData);
    static QelSaveData LoadStateFromStructure(SaveGameData data);

    static bool CompareHeader(std::string_view bytes) { return _headerMagic.starts_with(bytes); }
    static std::string Compress(std::string_view inputData) { return gzip::Compress(inputData); }
    static std::string Decompress(std::string_view inputData) { return gzip::Decompress(inputData, kLargestJson); }

    /// Inverts every byte, so it also undoes itself.
    static std::string SuperSuperSecretObsfucateFunction(std::string input);

    SaveGame();
    ~SaveGame();

private:
    struct Request {
        int slot;
        std::string _buffer;  ///< The JSON.
        SaveCompleteDelegate _saveDelegate;
    };

    Routine WriteInTurn();
    void WriteAllNow();

    // The steps of the first request. Each may be taken up by another routine, or by the end of the run.
    void OpenSection();
    void StartWorker();
    void FinishSave();
    static void ThreadWriteFile(const SaveImplementation* storage, std::unique_ptr<AtomicFile> fileStream,
                                std::string json);

    std::optional<QelSaveData> ReadSlot(int slot) const;

    static constexpr std::string_view _headerMagic = "V0SX";
    static PerRun<SaveGame> _run;

    std::unique_ptr<SaveImplementation> _saveImplementation;
    std::deque<Request> _processing;  ///< The first is being written.
    std::future<void> _worker;        ///< Not valid until it has a file to write.
    RoutineHandle _routine;
    bool _failed = false;
};

}
