/*
 * Checks the save file from both sides: what SaveGame writes is unpacked by gzip and jq, and what
 * those tools produce is loaded back. On disk a save is four magic bytes, then gzipped JSON with
 * its bytes inverted. Save hands over a record and Read loads slot 0; Step moves waiting saves on,
 * while Quit finishes them and ends the engine, so that the next use starts from the file. Later
 * tests damage the file, block its folder, or fork children in which the kernel stops the write
 * part way.
 */
#include "engine/data/FileSource.h"
#include "engine/render/Graphics.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveGame.h"
#include "game/core/save/SaveManager.h"
#include "support/EngineTest.h"
#include "support/Process.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

namespace qel {
namespace {

// The quotes, the line break, the two- and three-byte characters and the negative numbers are
// there to exercise escaping, UTF-8 and signs.
const QelSaveData kRecord{
    ._foundObjects = {{0, "Shell"}, {1, "Clé \"7\"\n鍵"}},
    ._settings = {{-1, "RotationTypeSetting"}, {2, "BlinkersSetting"}},
    ._unlockedFeature = {"Winch", "Crane"},
    ._saveState = SaveState{"Harbour", "Start", {{"Gate//open", Value(true)}, {"tries", Value(-3)}}},
};

// Compared as text, so the order of the keys counts too. A Value is written as a type and a
// number: true becomes type 0 with 1, and -3 becomes type 1 with -3.
constexpr std::string_view kRecordJson =
    R"({"_foundObjects":[{"_foundOrder":0,"_name":"Shell"},{"_foundOrder":1,"_name":"Clé \"7\"\n鍵"}],)"
    R"("_settings":[{"_settingsValue":-1,"_name":"RotationTypeSetting"},{"_settingsValue":2,"_name":"BlinkersSetting"}],)"
    R"("_unlockedFeature":["Winch","Crane"],)"
    R"("_saveState":{"_currentSceneName":"Harbour","_currentCheckpointName":"Start","_state":[)"
    R"({"_name":"Gate//open","_value":{"_type":0,"_counter":1}},{"_name":"tries","_value":{"_type":1,"_counter":-3}}]}})";

// Its own inverse, so it serves for both writing and reading: 0x1f becomes 0xe0, and 255 - 0xe0 is
// 0x1f again. The uint8_t cast keeps bytes above 127 from counting as negative where char is
// signed.
std::string Inverted(std::string bytes)
{
    for (char& byte : bytes)
        byte = char(255 - uint8_t(byte));
    return bytes;
}

QelSaveData RecordNamed(std::string feature)
{
    // A loaded record comes back with a default SaveState even if the file names none, so a record
    // that is to compare equal has to carry one.
    return {._unlockedFeature = {std::move(feature)}, ._saveState = SaveState()};
}

class SaveFile : public EngineTest {
protected:
    SaveManager& manager()
    {
        engine();
        return *GlobalsManager::FindSaveManager();
    }

    // Only hands the save over: the code arrives in codes once the save is done, which may take a
    // Step or a Quit. The callback holds this, so the fixture has to outlive the save.
    void Save(const QelSaveData& record)
    {
        SaveGame::SaveToFile(
            0, record, [this](unsigned code) { codes.push_back(code); }, manager());
    }

    std::optional<QelSaveData> Read()
    {
        engine();
        QelSaveData record;
        return SaveGame::LoadFromFile(0, record) ? std::optional(record) : std::nullopt;
    }

    /// What a program that is not ours makes of a file with these bytes.
    std::string Through(std::vector<std::string> command, std::string_view input) const
    {
        WriteFile(folder / "input", input);
        command.push_back(folder / "input");
        Process program(command);
        EXPECT_EQ(program.Wait(), 0) << command[0] << ": " << program.output();
        return program.output();
    }

    std::string Gzipped(std::string_view text) const { return Through({"gzip", "-c"}, text); }
    // Undoes the layers from the outside in: drop the four magic bytes, invert the rest, then
    // unzip.
    std::string JsonOnDisk() const { return Through({"gzip", "-dc"}, Inverted(ReadFile(file).substr(4))); }

    const std::filesystem::path file = folder / "save/save0.dat";
    // One code for each finished save, in the order they finish; 0 means success.
    std::vector<unsigned> codes;
};

TEST_F(SaveFile, IsReadByGzipAndJq)
{
    Save(kRecord);
    Step();
    EXPECT_EQ(ReadFile(file).substr(0, 4), "\x56\x30\x53\x58");

    const std::string json = JsonOnDisk();
    EXPECT_EQ(Through({"jq", "-cj", "."}, json), json) << "compact, and without a byte-order mark";
    EXPECT_EQ(Through({"jq", "-cj", ".saveData"}, json), kRecordJson);
    // With -c and -j the three results follow one another without breaks: the top-level keys in
    // file order, the type of each buildInfo field, and the two version numbers.
    EXPECT_EQ(
        Through({"jq", "-cj", "keys_unsorted, (.buildInfo | map_values(type), [.majorVersion, .minorVersion])"}, json),
        R"(["buildInfo","saveData"]{"majorVersion":"number","minorVersion":"number","platform":"string",)"
        R"("gpu":"string","os":"string","ram":"number"}[1,0])");

    Graphics::Get().Capture();
    // An empty record still writes every key, with empty lists and strings in place of left-out
    // ones.
    Save({});
    Step();
    EXPECT_THAT(Through({"jq", "-j", ".buildInfo.gpu"}, JsonOnDisk()), testing::MatchesRegex(".+ 4\\.[56].* [0-9]+"));
    EXPECT_EQ(Through({"jq", "-cj", ".saveData"}, JsonOnDisk()),
              R"({"_foundObjects":[],"_settings":[],"_unlockedFeature":[],)"
              R"("_saveState":{"_currentSceneName":"","_currentCheckpointName":"","_state":[]}})");
}

TEST_F(SaveFile, ReadsWhatJqAndGzipWrote)
{
    // Sorted, indented and escaped, with a key of some later version, in two gzip members.
    const std::string json = Through({"jq", "-Sa", "{saveData: ., tide: [1]}"}, kRecordJson);
    // The cut after 100 bytes falls inside the JSON, so a reader that stopped at the end of the
    // first gzip member would be left with half a document.
    WriteFile(file, "V0SX" + Inverted(Gzipped(json.substr(0, 100)) + Gzipped(json.substr(100))));
    EXPECT_EQ(Read(), kRecord);

    WriteFile(file, "V0SX" + Inverted(Gzipped("{}")));
    EXPECT_EQ(Read(), QelSaveData{._saveState = SaveState()});
}

TEST_F(SaveFile, MayBeManyBuffersLong)
{
    QelSaveData record = kRecord;
    // The product wraps at 32 bits, which scatters the digits so that they compress badly: 1 gives
    // 2654435761 and 2 gives 2027808452. Without that the file might shrink below the two buffers
    // wanted here.
    for (uint32_t i = 0; i < 40'000; ++i)
        record._unlockedFeature.push_back(std::to_string(i * i * 2654435761u));
    Save(record);
    Step();
    EXPECT_GT(file_size(file), 2 * SaveGame::BUFFER_SIZE);
    // Not EXPECT_EQ, which would print both records with their 40,000 entries on a failure.
    EXPECT_TRUE(Read() == record);
}

TEST_F(SaveFile, OneThatCannotBeReadIsKeptAndTheGameGoesOn)
{
    const std::string whole = "V0SX" + Inverted(Gzipped(fmt::format(R"({{"saveData":{}}})", kRecordJson)));
    std::string flipped = whole;
    // The last eight bytes of a gzip member are its CRC and then its length, four bytes each. The
    // sixth from the end lies in the CRC, so the text unpacks whole but its checksum disagrees.
    flipped[whole.size() - 6] ^= 1;
    // Bytes missing from a short header are reported as 0, so "V0" gives 86, 48, 0, 0. The padded
    // `{}` is 2 + kLargestJson - 1 bytes, one over the limit, and otherwise valid JSON. The
    // 100,000 open brackets have to end in an error and not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {"V0", "Failed header check! 86, 48, 0, 0"},
        {"\xff" + whole.substr(1), "Failed header check! 255, 48, 83, 88"},
        {"V0SX", "Failed to deobsfucate: "},
        {whole.substr(0, whole.size() - 1), "Failed to deobsfucate: "},
        {flipped, "Failed to deobsfucate: "},
        {"V0SX" + Inverted(Gzipped("{}" + std::string(SaveGame::kLargestJson - 1, ' '))), "more than 67108864 bytes"},
        {"V0SX" + Inverted(Gzipped(R"({"saveData":{"_settings":7}})")), "Error deserializing save! Exception: "},
        {"V0SX" + Inverted(Gzipped(std::string(100'000, '['))), "Error deserializing save! Exception: "},
    };
    for (const auto& [bytes, error] : cases) {
        SCOPED_TRACE(error);
        // The file has to be in place before manager() starts the engine, because the load belongs
        // to that start.
        WriteFile(file, bytes);
        EXPECT_EQ(manager().GetSaveState(), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_TRUE(SaveGame::HasFailed());
        EXPECT_FALSE(SaveGame::IsMounted());

        // There is no Step between the two, so the load has to see a save that was only just asked
        // for. The unreadable file must by then have been moved aside, byte for byte.
        Save(kRecord);
        EXPECT_EQ(Read(), kRecord);
        EXPECT_TRUE(ReadFile(folder / "save/save0.dat.bad") == bytes);
        Quit();
    }
}

TEST_F(SaveFile, SavesTakeTurnsAndHoldTheStorageUntilTheLastIsDone)
{
    // The same variable is overwritten after each call and cleared at the end, so each save must
    // hold its own copy of the record.
    QelSaveData record = RecordNamed("first");
    Save(record);
    record = RecordNamed("second");
    Save(record);
    record = {};

    // One save is finished per Step. After the first the storage stays mounted, because the second
    // still needs it.
    Step();
    EXPECT_THAT(codes, ElementsAre(0));
    EXPECT_TRUE(SaveGame::IsProcessing() && SaveGame::IsMounted());
    Step();
    EXPECT_THAT(codes, ElementsAre(0, 0));
    EXPECT_FALSE(SaveGame::IsProcessing() || SaveGame::IsMounted() || SaveGame::HasFailed());
    EXPECT_EQ(Read(), RecordNamed("second"));
}

TEST_F(SaveFile, QuittingFinishesEverySave)
{
    for (const char* name : {"first", "second", "third"})
        Save(RecordNamed(name));
    Quit();
    EXPECT_THAT(codes, ElementsAre(0, 0, 0));
    EXPECT_EQ(Read(), RecordNamed("third"));

    // Saves from inside the teardown, so the save manager must still be found, and still accept a
    // save, while the scene's components are being destroyed.
    struct LastWord : Component {
        void OnDestroy() override { GlobalsManager::FindSaveManager()->SetSettingsOption("last", 1, true); }
    };
    manager();
    Load(R"({ "name": "Menu" })");
    Find("Menu").AddComponent<LastWord>();
    Quit();
    EXPECT_EQ(manager().GetSetttingsOption("last", 0), 1);
}

TEST_F(SaveFile, AFolderThatCannotBeMadeFailsOnlyThatSave)
{
    // A plain file takes the name the folder needs. The error is there without a Step, as the save
    // fails on opening its stream, and the next save works once the file is gone.
    WriteFile(folder / "save", "in the way");
    manager().SaveData();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to create save stream!")));
    EXPECT_TRUE(SaveGame::HasFailed());
    EXPECT_FALSE(SaveGame::IsProcessing() || SaveGame::IsMounted() || WasLogged("Save completed successfully."));

    remove(folder / "save");
    manager().SaveData();
    Step();
    EXPECT_FALSE(SaveGame::HasFailed());
    EXPECT_TRUE(WasLogged("Save completed successfully."));
}

/// A step of the write, at which the kernel is to refuse or to kill.
struct WriteStep {
    const char* name;
    // The call to stop. If empty, the limit in bytesAllowed applies instead.
    std::optional<uint32_t> systemCall;
    rlim_t bytesAllowed = RLIM_INFINITY;
    // By then the new file already bears the save's name, so the new record is what must be found,
    // even though the save reports a failure.
    bool isAfterRename = false;

    /// For the rest of this process's life.
    bool Sabotage(bool kill) const
    {
        const rlimit noCore{}, size{bytesAllowed, bytesAllowed};
        setrlimit(RLIMIT_CORE, &noCore);
        // A write past the size limit raises SIGXFSZ, which kills by default. When it is ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, kill ? SIG_DFL : SIG_IGN);
        if (!systemCall)
            return setrlimit(RLIMIT_FSIZE, &size) == 0;

        // Loads the number of the system call and compares it: a match goes on to the next line,
        // anything else skips one line and is allowed. TRAP raises SIGSYS, which kills the
        // process, while ERRNO makes the call return EIO without being carried out.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, *systemCall, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, kill ? SECCOMP_RET_TRAP : SECCOMP_RET_ERRNO | EIO),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{std::size(filter), filter};
        // Without no_new_privs the kernel refuses a filter from an unprivileged process.
        return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
    }
};

#ifdef SYS_rename
// Some architectures, 64-bit ARM among them, have no plain rename call.
constexpr uint32_t kRenameCall = SYS_rename;
#else
constexpr uint32_t kRenameCall = SYS_renameat;
#endif

// In the order the write passes through them. The magic is four bytes, so a limit of 2 cuts it in
// half, 4 stops just after it and 80 stops within the body.
const WriteStep kWriteSteps[] = {
    {"creating", SYS_openat},
    {"the first byte", {}, 0},
    {"half the magic", {}, 2},
    {"the body", {}, 4},
    {"half the body", {}, 80},
    {"flushing", SYS_fdatasync},
    {"closing", SYS_close},
    {"renaming", kRenameCall},
    {.name = "flushing the folder", .systemCall = SYS_fsync, .isAfterRename = true},
};

TEST_F(SaveFile, AFailureOrAKillAtAnyStepLeavesWhollyTheOldSaveOrTheNew)
{
    const auto reportsItsFailure = [&](const WriteStep& step, bool kill) {
        // The engine starts before the sabotage, as its own opening and closing of files would
        // otherwise be hit first. codes is cleared because the child inherits those of the
        // parent's saves.
        manager();
        codes.clear();
        if (!step.Sabotage(kill))
            return false;
        Save(kRecord);
        Step();
        return codes.size() == 1 && codes[0] != 0 && TakeErrors().size() == 1 && SaveGame::HasFailed() &&
               !SaveGame::IsMounted() && !SaveGame::IsProcessing();
    };

    for (const WriteStep& step : kWriteSteps) {
        for (const bool kill : {true, false}) {
            SCOPED_TRACE(fmt::format("{} at {}", kill ? "killed" : "failed", step.name));
            Save(RecordNamed("old"));
            Quit();

            // The engine has quit, so the child starts its own. It leaves by _exit, which skips
            // the exit handlers and static destructors that belong to the parent's test run.
            const pid_t child = fork();
            if (child == 0)
                _exit(reportsItsFailure(step, kill) ? 0 : 1);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);

            if (kill) {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == (step.systemCall ? SIGSYS : SIGXFSZ)) << status;
            } else {
                EXPECT_EQ(status, 0);
                // Asked only of a failure: a killed process has no chance to clear away its
                // unfinished file.
                EXPECT_FALSE(exists(folder / "save/save0.dat.new"));
            }
            EXPECT_EQ(Read(), step.isAfterRename ? kRecord : RecordNamed("old"));
        }
    }
}

}
}
