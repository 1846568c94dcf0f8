/*
 * Runs one engine at a time for a test, started by the first call that needs it and ended by Quit
 * or the destructor. Files and options belong to the fixture and outlast a run, so a later start
 * finds the same folders. While it runs, a log handler gathers each line, and error lines a second
 * time for TakeErrors and the final check.
 */
#include "support/EngineTest.h"

#include "engine/data/FileSource.h"
#include "game/Game.h"
#include "support/BuildPaths.h"

namespace qel {

EngineTest::EngineTest()
{
    options.dataDir = folder / "data";
    options.baseDataDir = BuildDir() / "game/data";
    options.saveDir = folder / "save";
    options.logAlwaysOn = true;
    setenv("LC_ALL", "en_GB.UTF-8", true);  // The game's language must not be that of whoever runs the tests.
}

EngineTest::~EngineTest()
{
    // Quits before the check, so that errors logged on the way down count too.
    Quit();
    EXPECT_THAT(_errors, IsEmpty()) << "The test did not expect these errors";
}

Engine& EngineTest::engine()
{
    if (_engine)
        return *_engine;

    _engine = std::make_unique<Engine>(options);
    Log::Get().written.Add([this](const LogLine& line) {
        _lines.push_back(line.text);
        if (line.level == LogLevel::Error)
            _errors.push_back(Log::ToText(line));
    });
    InstallGame(*_engine);
    // Types from Register are added again on each start, after the game's own.
    for (const auto registration : _registrations)
        registration();
    return *_engine;
}

void EngineTest::Quit()
{
    if (_engine)
        _engine->Quit();
    _engine.reset();
}

void EngineTest::Write(const std::string& path, std::string_view bytes) const
{
    // "test/Scene1" is written to data/test/Scene1.json, while a path with an extension is kept as
    // it is.
    WriteFile(folder / "data" / (std::filesystem::path(path).has_extension() ? path : path + ".json"), bytes);
}

Scene& EngineTest::Load(std::string_view objects)
{
    engine();
    // The count goes up with each call and is not reset by Quit, so no two loads of a test share a
    // path.
    const std::string path = fmt::format("test/Scene{}", ++_sceneCount);
    Write(path, fmt::format(R"({{ "type": "Scene", "objects": [{}] }})", objects));
    Scenes::Get().LoadNow({&path, 1});
    return *Scenes::Get().Named(path);
}

std::string EngineTest::LoadError(std::string_view objects)
{
    try {
        Load(objects);
        return {};
    } catch (const ContentError& error) {
        // Only a ContentError becomes text. Any other exception passes through to the test.
        return error.what();
    }
}

void EngineTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        engine().Step(Time::kPhysicsStep);
}

void EngineTest::StepSeconds(float seconds)
{
    // Rounds to whole frames, so less than half a physics step runs none.
    Step(int(std::lround(seconds / Time::kPhysicsStep)));
}

bool EngineTest::StepUntil(FunctionRef<bool()> happened, float seconds)
{
    // Asks before the first frame and again after the last. A limit of 2 frames means 3 questions
    // and 2 steps.
    for (long frames = std::lround(seconds / Time::kPhysicsStep); !happened(); Step())
        if (frames-- == 0)
            return false;
    return true;
}

Object& EngineTest::Find(std::string_view path)
{
    engine();
    Object* found = FindObject(path, Inactive::Include);
    if (!found)
        throw std::logic_error(fmt::format("there is no object \"{}\"", path));
    return *found;
}

std::vector<std::string> EngineTest::TakeErrors()
{
    return std::exchange(_errors, {});
}

bool EngineTest::WasLogged(std::string_view text) const
{
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}
