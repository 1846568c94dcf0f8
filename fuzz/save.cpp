// Save files as they lie on disk. An input whose first byte is even is the JSON inside a well-made file, so that the
// fuzzer reaches the record itself; otherwise it is the file's bytes.

#include "Fuzzing.h"

#include "engine/data/FileSource.h"
#include "game/core/save/SaveGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qel;
    Fuzzing::Get();
    std::string bytes(Fuzzing::Text(data, size));
    if (!bytes.empty() && bytes[0] % 2 == 0)
        bytes =
            "V0SX" + SaveGame::SuperSuperSecretObsfucateFunction(SaveGame::Compress(std::string_view(bytes).substr(1)));
    WriteFile(Fuzzing::Get().saveDir() / "save0.dat", bytes);
    QelSaveData record;
    SaveGame::LoadFromFile(0, record);
    return 0;
}
