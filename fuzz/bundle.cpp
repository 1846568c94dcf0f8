// Level bundles as they lie beside the game: any bytes, opened as a bundle, each of its files read.

#include "Fuzzing.h"

#include "engine/data/Bundle.h"
#include "engine/data/ContentError.h"
#include "engine/data/FileSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qel;
    const std::filesystem::path file = Fuzzing::Get().saveDir() / "fuzzed";
    WriteFile(file, Fuzzing::Text(data, size));
    try {
        const Bundle bundle(file);
        for (const std::string& scene : bundle.scenePaths())
            if (bundle.Contains(scene + ".json"))
                bundle.Read(scene + ".json");
    } catch (const ContentError&) {
        // A damaged bundle is named, and its level is not offered.
    }
    return 0;
}
