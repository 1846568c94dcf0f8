// Scenes as content writes them: any JSON at all, read as a scene with its templates and assets.

#include "Fuzzing.h"

#include "engine/data/ContentError.h"
#include "engine/scene/Scenes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qel;
    Fuzzing::Get().Lay("fuzz/Scene.json", std::string(Fuzzing::Text(data, size)));
    try {
        Scenes::Read("fuzz/Scene");
    } catch (const ContentError&) {
        // Bad content is named, and the game goes on.
    }
    return 0;
}
