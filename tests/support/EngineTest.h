#pragma once

#include "engine/Engine.h"
#include "engine/data/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace qel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A headless engine with all of the game's types, and a data folder of the test's own that lies over the shipped one.
///
///     TEST_F(Timers, SwitchOffWhenDue)
///     {
///         Load(R"({ "name": "Spark", "components": { "DisableTimer": { "disableTime": 1 } } })");
///         StepSeconds(1.1f);
///         EXPECT_FALSE(Find("Spark").isActiveSelf());
///     }
///
/// An error line or an exception that the test has not taken from the log fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts it if it is not running. Everything below does so too.
    Engine& engine();

    /// Ends the run. The next one has the same files and the same save.
    void Quit();

    /// For classes that only the test has. They stay registered in later runs.
    template <class... T>
    void Register()
    {
        _registrations.push_back([] { Types::Get().Add<T...>(); });
        if (_engine)
            _registrations.back()();
    }

    /// Adds a file to the data. A path without an extension gets ".json".
    void Write(const std::string& path, std::string_view bytes) const;

    /// Loads a scene of these objects, which are separated by commas, beside what is loaded. No frame has run on
    /// return.
    Scene& Load(std::string_view objects);

    /// What Load has to say against these objects. Empty if they are fine.
    std::string LoadError(std::string_view objects);

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    /// False if it has not happened within so many seconds.
    [[nodiscard]] bool StepUntil(FunctionRef<bool()> happened, float seconds = 10);

    /// By name or by the end of its path, active or not. Both throw if there is none.
    Object& Find(std::string_view path);
    template <class T>
    T& Find(std::string_view path)
    {
        return Require(Find(path).GetComponent<T>(), path);
    }

    /// The only or first one in the loaded scenes.
    template <class T>
    T& Find()
    {
        return Require(FindComponent<T>(Inactive::Include), "the scenes");
    }

    /// The error lines and exceptions since the last call.
    std::vector<std::string> TakeErrors();
    bool WasLogged(std::string_view text) const;

    EngineOptions options;  ///< Change them before the engine starts.
    TempDir folder;         ///< Holds data/ and save/.

private:
    template <class T>
    static T& Require(T* found, std::string_view where)
    {
        if (!found)
            throw std::logic_error(fmt::format("there is no {} in {}", ClassName(typeid(T)), where));
        return *found;
    }

    std::vector<void (*)()> _registrations;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    int _sceneCount = 0;
    std::unique_ptr<Engine> _engine;
};

}
