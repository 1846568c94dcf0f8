#pragma once

#include "engine/Engine.h"
#include "engine/data/FileSource.h"

#include <cstdint>
#include <span>

namespace qel {

/// A headless run of the game over the shipped data, started once for all inputs, with folders of its own for the
/// save. An input can lay a file over the data with `Lay`.
class Fuzzing {
public:
    static Fuzzing& Get();

    Engine& engine() { return *_engine; }
    const std::filesystem::path& saveDir() const { return _saveDir; }

    /// From now until the next call, the data holds this file, and these bytes in it.
    void Lay(std::string path, std::string bytes);

    static std::string_view Text(const uint8_t* data, size_t size)
    {
        return {reinterpret_cast<const char*>(data), size};
    }

private:
    Fuzzing();

    struct Laid;
    std::filesystem::path _saveDir;
    std::shared_ptr<Laid> _laid;
    std::unique_ptr<Engine> _engine;
};

}
