/*
 * Saves wait in a queue, and the front one goes through three steps: the storage section is
 * opened, a worker compresses and writes the bytes, and the result is collected and reported. A
 * routine spreads these steps over frames, while loading, quitting and destruction run them at
 * once through `WriteAllNow`. As that may take over halfway, the first two steps return early if
 * already done. Loading undoes the format in reverse order and replaces the caller's record only
 * if the whole file could be read.
 */
#include "game/core/save/SaveGame.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/system/Failures.h"
#include "engine/system/Platform.h"
#include "game/core/save/CopyExtension.h"
#include "game/core/save/PersistentDataSaveImplementation.h"

#include <sstream>

namespace qel {

PerRun<SaveGame> SaveGame::_run;

void SaveGame::BuildInfo::Describe(TypeBuilder<BuildInfo>& type)
{
    type.Field("majorVersion", &BuildInfo::majorVersion)
        .Field("minorVersion", &BuildInfo::minorVersion)
        .Field("platform", &BuildInfo::platform)
        .Field("gpu", &BuildInfo::gpu)
        .Field("os", &BuildInfo::os)
        .Field("ram", &BuildInfo::ram);
}

SaveGame::BuildInfo SaveGame::BuildInfo::Current()
{
    const platform::Device device = platform::ThisDevice();
    const GraphicsDevice card = Graphics::Get().device();
    return {.majorVersion = MAJOR_VERSION,
            .minorVersion = MINOR_VERSION,
            .platform = device.name,
            .gpu = fmt::format("{} {} {} {}", card.name, card.vendor, card.version, card.memoryMiB),
            .os = device.operatingSystem,
            .ram = device.memoryMiB};
}

void SaveGame::SaveGameData::Describe(TypeBuilder<SaveGameData>& type)
{
    type.Field("buildInfo", &SaveGameData::buildInfo).Field("saveData", &SaveGameData::saveData);
}

SaveGame::SaveGame() : _saveImplementation(std::make_unique<PersistentDataSaveImplementation>())
{
    _saveImplementation->Init();
    // On quitting, delegates are still told how their saves ended. The destructor writes whatever
    // is queued after that, without telling them.
    Engine::Get().quitting.Add([this] { WriteAllNow(); });
}

SaveGame::~SaveGame()
{
    // These were asked for by objects as they died, and nobody is left to be told.
    for (Request& request : _processing)
        request._saveDelegate = nullptr;
    WriteAllNow();
}

void SaveGame::Init()
{
    if (_run->_saveImplementation)
        Log::Info("Error: SaveGame already initialised!");
}

bool SaveGame::IsMounted()
{
    return GetSaveImplementation().inSaveSection();
}

bool SaveGame::IsProcessing()
{
    return !_run->_processing.empty() || !GetSaveImplementation().operationHasFinished();
}

bool SaveGame::HasFailed()
{
    return _run->_failed || GetSaveImplementation().errorCode() != 0;
}

SaveImplementation& SaveGame::GetSaveImplementation()
{
    return *_run->_saveImplementation;
}

SaveImplementation& SaveGame::PrepareLoad(int slot)
{
    GetSaveImplementation().PrecacheFile(slot, nullptr);
    return GetSaveImplementation();
}

SaveGame::SaveGameData SaveGame::SaveStateToStructure(const QelSaveData& saveData)
{
    SaveGameData data{BuildInfo::Current(), saveData};
    if (!data.saveData._saveState)
        data.saveData._saveState.emplace();
    return data;
}

QelSaveData SaveGame::LoadStateFromStructure(SaveGameData data)
{
    // After a load `_saveState` is thus always set, so its presence alone does not prove that a
    // game was begun.
    if (!data.saveData._saveState)
        data.saveData._saveState.emplace();
    return std::move(data.saveData);
}

std::string SaveGame::SuperSuperSecretObsfucateFunction(std::string input)
{
    for (char& byte : input)
        byte = char(~byte);
    return input;
}

void SaveGame::SaveToFile(int slot, const QelSaveData& saveData, SaveCompleteDelegate saveComplete, Component& host)
{
    SaveGame& run = *_run;
    run._failed = false;
    try {
        // The queue holds finished JSON, so changes that the caller makes to the record afterwards
        // do not reach this file.
        run._processing.push_back({slot, ToJson(SaveStateToStructure(saveData)), saveComplete});
    } catch (const std::exception& error) {
        Log::Error("Failed to serialise save: {}", error.what());
        run._failed = true;
        // Here the delegate runs before `SaveToFile` returns, and gets `ENOMEM` whatever the
        // exception was.
        if (saveComplete)
            saveComplete(ENOMEM);
        return;
    }
    // One routine serves the whole queue. If it is already running, its loop will reach the new
    // request.
    if (!run._routine.isRunning())
        run._routine = host.StartRoutine(run.WriteInTurn());
}

Routine SaveGame::WriteInTurn()
{
    // Headless, a save takes exactly one frame, however slow the disk is.
    const auto isBusy = [this] {
        return _worker.valid() && !Engine::Get().options().waitsForBackgroundWork() &&
               _worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    };

    while (!_processing.empty()) {
        OpenSection();
        co_await WaitForSaveReady(_saveImplementation.get());
        StartWorker();
        // Without a worker there is nothing to wait for, and `FinishSave` reports the failure at
        // once.
        if (_worker.valid()) {
            do
                co_await NextFrame();
            while (isBusy());
        }
        FinishSave();
    }
}

// Does the routine's steps without yielding: `FinishSave` blocks until the worker has ended. A
// save that a delegate asks for meanwhile joins the queue and is written by this loop too.
void SaveGame::WriteAllNow()
{
    while (!_processing.empty()) {
        OpenSection();
        StartWorker();
        FinishSave();
    }
    _routine.Stop();
}

void SaveGame::OpenSection()
{
    // The section may still be open from a routine that was stopped midway. Entering it twice
    // would not match the single leave in `FinishSave`.
    if (_saveImplementation->inSaveSection())
        return;
    _saveImplementation->EnterSaveSection();
    _saveImplementation->Mount(true, true);
}

void SaveGame::StartWorker()
{
    // The worker already owns the front request's JSON, which was moved out, so a second start
    // would write an empty body.
    if (_worker.valid())
        return;
    Request& request = _processing.front();

    // If no thread is to be had, the work is deferred to FinishSave.
    if (auto fileStream = _saveImplementation->CreateSaveGameStream(request.slot))
        _worker =
            std::async(ThreadWriteFile, _saveImplementation.get(), std::move(fileStream), std::move(request._buffer));
    else
        Log::Error("Failed to create save stream!");
}

void SaveGame::ThreadWriteFile(const SaveImplementation* storage, std::unique_ptr<AtomicFile> fileStream,
                               std::string json)
{
    // The magic is written plain because `ReadSlot` checks it before decoding the rest. The commit
    // comes last, so an exception on the way leaves the file uncommitted and travels through the
    // future to `FinishSave`.
    fileStream->Write(_headerMagic);
    fileStream->Write(SuperSuperSecretObsfucateFunction(Compress(json)));
    storage->Flush(*fileStream);
}

void SaveGame::FinishSave()
{
    // This value stands if no file could be opened, or if the exception carries no system error
    // code.
    unsigned errorCode = EIO;
    try {
        if (_worker.valid()) {
            _worker.get();
            errorCode = 0;
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to write save: {}", error.what());
        if (const auto* systemError = dynamic_cast<const std::system_error*>(&error))
            errorCode = systemError->code().value();
    }

    // Taken out before the pop destroys the request. It is called last, when the section is closed
    // and `_failed` is set, so the delegate sees the finished state and can ask for another save.
    const SaveCompleteDelegate saveDelegate = std::move(_processing.front()._saveDelegate);
    _processing.pop_front();
    _failed = errorCode != 0;
    _saveImplementation->Unmount();
    _saveImplementation->LeaveSaveSection();
    if (saveDelegate)
        Guarded({}, [&] { saveDelegate(errorCode); });
}

bool SaveGame::LoadFromFile(int slot, QelSaveData& saveData)
{
    SaveGame& run = *_run;
    SaveImplementation& storage = *run._saveImplementation;
    // Queued saves are finished first, so that the load reads the newest record and does not share
    // the storage section with a save.
    run.WriteAllNow();

    if (!storage.SaveFileExists(slot)) {
        Log::Info("File for slot {} doesn't exist!", slot);
        // A missing file counts as a failure too, but there is nothing to keep aside.
        run._failed = true;
        return false;
    }

    storage.EnterSaveSection();
    storage.Mount(false, false);
    std::optional<QelSaveData> record = run.ReadSlot(slot);
    if (record)
        saveData = std::move(*record);
    else
        storage.KeepBadFile(slot);
    storage.Unmount();
    storage.LeaveSaveSection();

    run._failed = !record;
    return !run._failed;
}

std::optional<QelSaveData> SaveGame::ReadSlot(int slot) const
{
    const std::unique_ptr<std::istream> file = _saveImplementation->CreateLoadGameStream(slot);
    if (!file) {
        Log::Error("Failed to create load stream!");
        return std::nullopt;
    }

    // The string stays at its full length if the file is shorter, with zeros for the missing
    // bytes, so a truncated header fails the check.
    std::string header(_headerMagic.size(), '\0');
    file->read(header.data(), std::ssize(header));
    if (!CompareHeader(header)) {
        // The cast to unsigned logs the byte 0xFF as 255, not -1.
        const auto byte = [&](int index) { return int(uint8_t(header[index])); };
        Log::Error("Failed header check! {}, {}, {}, {}", byte(0), byte(1), byte(2), byte(3));
        return std::nullopt;
    }

    std::string json;
    try {
        std::ostringstream body;
        CopyExtension::CopyTo(*file, body);
        // Undoes `ThreadWriteFile` from the outside in: the bytes are inverted back first and only
        // then unzipped.
        json = Decompress(SuperSuperSecretObsfucateFunction(std::move(body).str()));
    } catch (const std::exception& error) {
        Log::Error("Failed to deobsfucate: {}", error.what());
        return std::nullopt;
    }

    try {
        return LoadStateFromStructure(FromJson<SaveGameData>(json, _saveImplementation->GetSlotFileName(slot)));
    } catch (const std::exception& error) {
        Log::Error("Error deserializing save! Exception: {}", error.what());
        return std::nullopt;
    }
}

}
